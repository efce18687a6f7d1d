# `cmake --install` puts the app in bin/ and what it reads at run time in share/zor/, where it looks for it beside
# bin/; the desktop entry and the icon go where desktops find them. The demo server and the tests are not installed.
# `cpack -G DEB` in the release build makes the Debian package of the same files.

install(TARGETS zor RUNTIME DESTINATION bin)
install(DIRECTORY ${ZOR_SHARE_DIR}/ DESTINATION share/zor)
install(FILES packaging/zor.desktop DESTINATION share/applications)
install(FILES assets/brand/app-icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME zor.svg)
install(FILES packaging/zor.png DESTINATION share/icons/hicolor/512x512/apps)
install(FILES packaging/copyright DESTINATION share/doc/zor)

set(CPACK_PACKAGE_NAME zor)
set(CPACK_PACKAGE_VENDOR ZOR)
set(CPACK_PACKAGE_CONTACT "ZOR <zor@zor.example>" CACHE STRING "The package's maintainer")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Classroom presentation app for Vietnamese preschool and primary teachers")
set(CPACK_PACKAGE_DESCRIPTION "A teacher signs in, downloads a lesson once, and plays it on the classroom screen, \
with or without a connection: an intro, slides, videos, class games and the credits. Everything the children see and \
hear is in Vietnamese. The server's address goes in /etc/xdg/zor/zor.conf or ~/.config/zor/zor.conf.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# dpkg-shlibdeps finds the libraries that the binary links. The rest are loaded at run time: the QML modules that the
# layouts import and those that QtQuick imports in turn, the SQLite driver, certificates for Qt's TLS plugin, and
# libmpv, opened when the first video plays.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "ca-certificates, libmpv2, libqt6sql6-sqlite, qml6-module-qtqml, qml6-module-qtqml-models, \
qml6-module-qtqml-workerscript, qml6-module-qtquick, qml6-module-qtquick-shapes")
# Without a secret service the password is just not remembered.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gnome-keyring")
include(CPack)
