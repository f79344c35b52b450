# Instruments everything built after this for fuzzing: coverage for libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, any undefined behaviour ending the run.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "VELTRANO_FUZZ needs clang (configure with CXX=clang++); scripts/fuzz does this")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                    -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)
