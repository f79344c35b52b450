# Debian's hardening flags, from dpkg-buildflags where it exists: stack protector and format checks
# (CXXFLAGS), fortified C library calls (CPPFLAGS) and a read-only relocation table bound at start
# (LDFLAGS: relro, bindnow). They are the flags of every build, so that the tests run the programs the
# package ships. Optimisation and debug information stay with the build type, so they are taken out;
# fortifying needs optimisation, so a Debug build goes without it. Not with the fuzzing sanitizers.
find_program(VELTRANO_DPKG_BUILDFLAGS dpkg-buildflags)
set(VELTRANO_HARDENING_DEFAULT OFF)
if(VELTRANO_DPKG_BUILDFLAGS AND NOT CMAKE_CROSSCOMPILING AND NOT VELTRANO_FUZZ
   AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    set(VELTRANO_HARDENING_DEFAULT ON)
endif()
option(VELTRANO_HARDENING "Compile and link with the hardening flags of dpkg-buildflags" ${VELTRANO_HARDENING_DEFAULT})

if(VELTRANO_HARDENING)
    if(NOT VELTRANO_DPKG_BUILDFLAGS)
        message(FATAL_ERROR "VELTRANO_HARDENING needs dpkg-buildflags (Debian package dpkg-dev)")
    endif()
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-all"
                    "DEB_CXXFLAGS_MAINT_STRIP=-g -O2" ${VELTRANO_DPKG_BUILDFLAGS} --get ${kind}
            OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(flags_${kind} UNIX_COMMAND "${flags}")
    endforeach()
    foreach(flag IN LISTS flags_CPPFLAGS)
        add_compile_options("$<$<NOT:$<CONFIG:Debug>>:${flag}>")
    endforeach()
    add_compile_options(${flags_CXXFLAGS})
    add_link_options(${flags_LDFLAGS})
    list(JOIN flags_CPPFLAGS " " shown_cpp)
    list(JOIN flags_CXXFLAGS " " shown_cxx)
    list(JOIN flags_LDFLAGS " " shown_ld)
    message(STATUS "Veltrano: hardening flags ${shown_cpp} ${shown_cxx} ${shown_ld}")
endif()
