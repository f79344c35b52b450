# The one version of Veltrano is project(VERSION) in the top-level CMakeLists.txt. It reaches the code as
# VELTRANO_VERSIE from the generated header versie.h, available to every target that links veltrano_core.
configure_file(${PROJECT_SOURCE_DIR}/src/core/versie.h.in ${PROJECT_BINARY_DIR}/generated/versie.h @ONLY)
add_library(veltrano_versie INTERFACE)
target_include_directories(veltrano_versie INTERFACE ${PROJECT_BINARY_DIR}/generated)
