# Install rules: the two programs, the desktop entry, the icon in its sizes, the AppStream metainfo,
# the manual page of veltrano-cli and the documentation.
#   cmake --install build --prefix <prefix>
include(GNUInstallDirs)

set(VELTRANO_APP_ID nl.halvera.Veltrano)
set(VELTRANO_HOMEPAGE "https://halvera.example/veltrano" CACHE STRING
    "Home page of Veltrano; the AppStream screenshots are under <home page>/screenshots/")
set(VELTRANO_ICON_SIZES 16 22 24 32 48 64 128 256)
set(VELTRANO_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)

install(TARGETS veltrano veltrano-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${VELTRANO_PACKAGING_DIR}/${VELTRANO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

configure_file(${VELTRANO_PACKAGING_DIR}/${VELTRANO_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/packaging/${VELTRANO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${VELTRANO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon: the SVG as drawn, and PNG sizes rendered from it at build time by a tool of ours, so that
# the two cannot differ. Qt's own SVG module is not among the build's packages.
find_package(Qt6 REQUIRED COMPONENTS Gui)
add_library(veltrano_svg_renderer STATIC ${VELTRANO_PACKAGING_DIR}/icon/svg_renderer.cpp)
target_include_directories(veltrano_svg_renderer PUBLIC ${VELTRANO_PACKAGING_DIR}/icon)
target_link_libraries(veltrano_svg_renderer PUBLIC Qt6::Gui)
add_executable(veltrano_render_icon ${VELTRANO_PACKAGING_DIR}/icon/render_icon.cpp)
target_link_libraries(veltrano_render_icon PRIVATE veltrano_svg_renderer)

set(VELTRANO_ICON_SVG ${VELTRANO_PACKAGING_DIR}/icon/veltrano.svg)
set(VELTRANO_ICON_TREE ${PROJECT_BINARY_DIR}/packaging/icons)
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

# The manual page, with the version filled in and compressed as Debian installs manual pages.
configure_file(${VELTRANO_PACKAGING_DIR}/veltrano-cli.1.in ${PROJECT_BINARY_DIR}/packaging/veltrano-cli.1 @ONLY)
set(VELTRANO_MAN_GZ ${PROJECT_BINARY_DIR}/packaging/veltrano-cli.1.gz)
add_custom_command(
    OUTPUT ${VELTRANO_MAN_GZ}
    COMMAND gzip -9 -n -c ${PROJECT_BINARY_DIR}/packaging/veltrano-cli.1 > ${VELTRANO_MAN_GZ}
    DEPENDS ${PROJECT_BINARY_DIR}/packaging/veltrano-cli.1
    COMMENT "Compressing the manual page of veltrano-cli")

add_custom_target(veltrano_packaging ALL DEPENDS ${VELTRANO_ICON_PNGS} ${VELTRANO_MAN_GZ})

install(FILES ${VELTRANO_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN LISTS VELTRANO_ICON_SIZES)
    install(FILES ${VELTRANO_ICON_TREE}/${size}x${size}/apps/veltrano.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${VELTRANO_MAN_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/examples/standaard-invoer.json ${PROJECT_SOURCE_DIR}/examples/kabelstaat.csv
        DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)
