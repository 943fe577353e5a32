# The Debian package of the three programs: `cpack -G DEB` in a build configured with
# -DCMAKE_BUILD_TYPE=Release (scripts/package does both).

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${KDE_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${KDE_PACKAGE_VERSION})
set(CPACK_PACKAGE_VENDOR "Karaoke DSP Editor developers")
set(CPACK_PACKAGE_CONTACT "${KDE_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for a four-channel karaoke DSP unit on a serial port")
# Read here rather than named as CPACK_PACKAGE_DESCRIPTION_FILE, which CPack hands on
# with its apostrophes turned into XML entities.
file(READ ${CMAKE_CURRENT_LIST_DIR}/description.txt CPACK_DEBIAN_PACKAGE_DESCRIPTION)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${KDE_DEBIAN_REVISION})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KDE_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries the programs link come from dpkg-shlibdeps. It cannot see what is
# loaded or looked up at run time: the Chinese captions are drawn with whatever font
# fontconfig finds for Chinese characters, and a Wayland session needs Qt's Wayland
# platform plugin (without it Qt falls back to X through XWayland; the X plugin
# comes with the Qt GUI library itself).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk | fonts-wqy-microhei | fonts-wqy-zenhei")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

include(CPack)
