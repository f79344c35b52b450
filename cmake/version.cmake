# The one version of Veltrano is project(VERSION) in the top-level CMakeLists.txt. It reaches the code as
# VELTRANO_VERSIE from the generated header versie.h, available to every target that links veltrano_core.
configure_file(${PROJECT_SOURCE_DIR}/src/core/versie.h.in ${PROJECT_BINARY_DIR}/generated/versie.h @ONLY)
add_library(veltrano_versie INTERFACE)
target_include_directories(veltrano_versie INTERFACE ${PROJECT_BINARY_DIR}/generated)

# The application's id: the name of its desktop entry and AppStream metainfo, given to Qt at start so
# that the window is matched to its entry. AppStream asks for it in lower case.
set(VELTRANO_APP_ID nl.halvera.veltrano)

# The release: packaging/changelog (Debian's format, installed as the package's changelog) starts with
# the entry of this version; that entry's date is the release date in the AppStream metainfo and the
# manual pages.
set(VELTRANO_CHANGELOG ${PROJECT_SOURCE_DIR}/packaging/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VELTRANO_CHANGELOG})
file(STRINGS ${VELTRANO_CHANGELOG} changelog_lines)
list(GET changelog_lines 0 changelog_top)
if(NOT changelog_top MATCHES "^veltrano \\(([^)]+)\\) " OR NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "packaging/changelog must start with the entry of version ${PROJECT_VERSION}, "
                        "not with: ${changelog_top}")
endif()
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
foreach(line IN LISTS changelog_lines)
    # " -- Name <address>  Tue, 15 Dec 2026 12:00:00 +0000": the first such line closes the top entry.
    if(line MATCHES "^ -- .*>  [A-Z][a-z][a-z], ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
        set(day ${CMAKE_MATCH_1})
        set(year ${CMAKE_MATCH_3})
        list(FIND months ${CMAKE_MATCH_2} month)
        break()
    endif()
endforeach()
if(NOT DEFINED month OR month EQUAL -1)
    message(FATAL_ERROR "packaging/changelog: the top entry has no trailer line with a date")
endif()
math(EXPR month "${month} + 1")
string(LENGTH "${month}" length)
if(length EQUAL 1)
    set(month 0${month})
endif()
string(LENGTH "${day}" length)
if(length EQUAL 1)
    set(day 0${day})
endif()
set(VELTRANO_RELEASE_DATE ${year}-${month}-${day})
