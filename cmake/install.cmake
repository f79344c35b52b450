# Install rules: the two programs, the desktop entry, the icon in its sizes, the AppStream metainfo,
# the manual pages, and the documentation with the copyright notices and the changelog.
#   cmake --install build --prefix <prefix>
include(GNUInstallDirs)

# The home page. Every address of the AppStream metainfo (the home page and the screenshots) and of the
# package is under it.
set(VELTRANO_HOMEPAGE "https://halvera.example/veltrano" CACHE STRING
    "Home page of Veltrano; the AppStream screenshots are under <home page>/screenshots/")
set(VELTRANO_ICON_SIZES 16 22 24 32 48 64 128 256)
set(VELTRANO_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(VELTRANO_PACKAGING_BUILD_DIR ${PROJECT_BINARY_DIR}/packaging)

install(TARGETS veltrano veltrano-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped installation (the package: CPACK_STRIP_FILES) also loses the compiler's .comment and .note
# sections, as Debian strips its own packages.
if(CMAKE_STRIP)
    install(CODE "
        if(CMAKE_INSTALL_DO_STRIP)
            foreach(program veltrano veltrano-cli)
                execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${program}\"
                    COMMAND_ERROR_IS_FATAL ANY)
            endforeach()
        endif()")
endif()

install(FILES ${VELTRANO_PACKAGING_DIR}/${VELTRANO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

configure_file(${VELTRANO_PACKAGING_DIR}/${VELTRANO_APP_ID}.metainfo.xml.in
               ${VELTRANO_PACKAGING_BUILD_DIR}/${VELTRANO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${VELTRANO_PACKAGING_BUILD_DIR}/${VELTRANO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon: the SVG as drawn, and PNG sizes rendered from it at build time by Qt's SVG renderer, so
# that the two cannot differ.
find_package(Qt6 REQUIRED COMPONENTS Gui Svg)
add_executable(veltrano_render_icon ${VELTRANO_PACKAGING_DIR}/icon/render_icon.cpp)
target_link_libraries(veltrano_render_icon PRIVATE Qt6::Gui Qt6::Svg)

set(VELTRANO_ICON_SVG ${VELTRANO_PACKAGING_DIR}/icon/veltrano.svg)
set(VELTRANO_ICON_TREE ${VELTRANO_PACKAGING_BUILD_DIR}/icons)
set(VELTRANO_ICON_PNGS)
foreach(size IN LISTS VELTRANO_ICON_SIZES)
    list(APPEND VELTRANO_ICON_PNGS ${VELTRANO_ICON_TREE}/${size}x${size}/apps/veltrano.png)
endforeach()
add_custom_command(
    OUTPUT ${VELTRANO_ICON_PNGS}
    COMMAND veltrano_render_icon ${VELTRANO_ICON_SVG} ${VELTRANO_ICON_TREE} ${VELTRANO_ICON_SIZES}
    DEPENDS veltrano_render_icon ${VELTRANO_ICON_SVG}
    COMMENT "Drawing the PNG sizes of the application icon"
    VERBATIM)

# The manual pages, with the version and release date filled in, and the changelog: compressed as Debian
# installs them where gzip is at hand (-n: no name or time stamp, so the package is reproducible),
# else installed as they are.
find_program(VELTRANO_GZIP gzip)
set(VELTRANO_DOC_FILES)
function(veltrano_install_compressed source destination)
    get_filename_component(name ${source} NAME)
    if(VELTRANO_GZIP)
        set(target ${VELTRANO_PACKAGING_BUILD_DIR}/${name}.gz)
        add_custom_command(
            OUTPUT ${target}
            COMMAND ${VELTRANO_GZIP} -9 -n -c ${source} > ${target}
            DEPENDS ${source}
            COMMENT "Compressing ${name}")
        set(VELTRANO_DOC_FILES ${VELTRANO_DOC_FILES} ${target} PARENT_SCOPE)
        install(FILES ${target} DESTINATION ${destination})
    else()
        install(FILES ${source} DESTINATION ${destination})
    endif()
endfunction()

foreach(page veltrano.1 veltrano-cli.1)
    configure_file(${VELTRANO_PACKAGING_DIR}/${page}.in ${VELTRANO_PACKAGING_BUILD_DIR}/${page} @ONLY)
    veltrano_install_compressed(${VELTRANO_PACKAGING_BUILD_DIR}/${page} ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
veltrano_install_compressed(${VELTRANO_CHANGELOG} ${CMAKE_INSTALL_DOCDIR})

add_custom_target(veltrano_packaging ALL DEPENDS ${VELTRANO_ICON_PNGS} ${VELTRANO_DOC_FILES})

install(FILES ${VELTRANO_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN LISTS VELTRANO_ICON_SIZES)
    install(FILES ${VELTRANO_ICON_TREE}/${size}x${size}/apps/veltrano.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
# The copyright notices in Debian's machine-readable form: the project's licence and those of what the
# programs embed.
install(FILES ${VELTRANO_PACKAGING_DIR}/copyright ${PROJECT_SOURCE_DIR}/README.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/examples/standaard-invoer.json ${PROJECT_SOURCE_DIR}/examples/kabelstaat.csv
        DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)
