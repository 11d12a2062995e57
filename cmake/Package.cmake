# The Debian package that scripts/package.sh builds: CPack's DEB generator over the
# install rules (cmake/Install.cmake), so the package holds exactly what an install
# lays out, under /usr. The game finds its data relative to its own folder, so the
# same build serves a package, an install elsewhere and a run in the build tree.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gemrush)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Rowan Ashdown")
set(CPACK_PACKAGE_CONTACT "Gemrush maintainers <gemrush@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "cave digging game: collect every diamond")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${PROJECT_SOURCE_DIR}/packaging/description)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# gemrush_VERSION_ARCH.deb, as Debian names its packages.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.example.org/gemrush/)
# The libraries the program links come from dpkg-shlibdeps. Qt opens a window only
# through a platform plugin, which no library links, so the package asks for it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(GEMRUSH_WITH_QT)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
endif()
# Debian ships programs stripped; their debugging symbols belong in a package of
# their own, which this one does not offer.
set(CPACK_STRIP_FILES ON)
# The control files' modes as Debian's checks demand, whatever the builder's umask
# (the folders' are set with the install rules).
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
