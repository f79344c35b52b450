# The fuzz targets, one source file fuzz/<name>_fuzz.cpp each, with the libraries they need. Used by
# the fuzz build (fuzz/CMakeLists.txt) and by the corpus replay test (tests/fuzz).
set(VELTRANO_FUZZ_DOELEN invoer kabel gebruikers projecten netwerk cli json kabelstaat bestanden)

function(veltrano_fuzz_doel target naam)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/fuzz/${naam}_fuzz.cpp)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/fuzz)
    target_link_libraries(${target} PRIVATE veltrano_cli_lib veltrano_state)
endfunction()
