# A build for another system takes nlohmann-json and CLI11, both header-only, from the build machine.
# Their folders are linked into a folder of their own, which becomes their include path: the build
# machine's include folder itself would put its C library's headers before the target's. Their
# package files, found next, then see the targets defined and leave them as they are.
set(VELTRANO_HOST_INCLUDE_DIR /usr/include CACHE PATH
    "Include folder of the build machine holding nlohmann/ and CLI/ (cross builds)")
set(host_headers ${PROJECT_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${host_headers})
foreach(library nlohmann CLI)
    if(NOT EXISTS ${VELTRANO_HOST_INCLUDE_DIR}/${library})
        message(FATAL_ERROR "${VELTRANO_HOST_INCLUDE_DIR}/${library} not found: install nlohmann-json3-dev and libcli11-dev")
    endif()
    file(CREATE_LINK ${VELTRANO_HOST_INCLUDE_DIR}/${library} ${host_headers}/${library} SYMBOLIC)
endforeach()
foreach(target nlohmann_json::nlohmann_json CLI11::CLI11)
    add_library(${target} INTERFACE IMPORTED)
    set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${host_headers})
endforeach()
