# The Debian package, made in the build folder by `cpack -G DEB` (or scripts/package):
# veltrano_<version>_<architecture>.deb, installing under /usr.
set(CPACK_PACKAGE_NAME veltrano)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Halvera)
set(CPACK_PACKAGE_CONTACT "Halvera <support@halvera.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "size low-voltage power cables after IEC 60364-5-52 / NEN 1010")
# The long description, as the package shows it: lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION [[Veltrano sizes low-voltage power cables after IEC 60364-5-52 and its
Dutch edition NEN 1010. For one circuit it chooses the smallest suitable cable,
or checks a chosen one, and reports the current-carrying capacity with every
correction factor, the voltage drop, the conductor temperature, the
short-circuit withstand, the length the protective device covers and the fault
currents. Profiles, projects of saved calculations, a cable network and custom
cables stay on the user's own computer; every text is in Dutch and English.
.
The package holds the desktop application veltrano and the command-line tool
veltrano-cli.]])
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VELTRANO_HOMEPAGE})
# The library dependencies are read from the binaries by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The icon theme whose folders the icons join, and Qt's platform plugins (the window system
# integration), which Qt's own packages only recommend: without them the application cannot open a
# window.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "hicolor-icon-theme, qt6-qpa-plugins")

set(CPACK_GENERATOR DEB)
include(CPack)
