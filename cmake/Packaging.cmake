# A Debian package of the game: its library dependencies from dpkg-shlibdeps, the rest declared.
# tools/package builds it from the package preset (/usr, the executable in /usr/games) with
# Debian's flags and a fixed SOURCE_DATE_EPOCH, so that one commit gives one .deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME polinetta)
set(CPACK_PACKAGE_VENDOR "velqor Gallery")
set(CPACK_PACKAGE_CONTACT "velqor Gallery <puzzle@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "colour-placement puzzle on a 5 x 5 board")
# Each line a line of the control file's extended description, short of 80 columns.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Five colours go on a 5 x 5 board so that every row, every column, both"
    "diagonals and the five cells of the centre plus hold each colour exactly"
    "once. Ten problems are built in, each starting with four or five cells"
    "filled; a wrong click beeps and counts a miss, the tenth miss ends the game,"
    "and a clock measures the time to fill the board. A button shows or hides the"
    "solution. The window's captions are Japanese.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.example.com/velqor/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The layout is measured in the Japanese face, so it is needed, not only recommended. The sound
# library is opened at run time, where dpkg-shlibdeps cannot see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, libcanberra0")
# The theme that holds the alert sound, and Qt's own texts in Japanese.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "sound-theme-freedesktop, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Modes that do not depend on the umask of whoever builds the package.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_STRIP_FILES ON)
# What every install puts in, and the copyright file and changelog that only this package carries.
set(CPACK_INSTALL_CMAKE_PROJECTS
    "${PROJECT_BINARY_DIR};${PROJECT_NAME};ALL;/" "${PROJECT_BINARY_DIR};${PROJECT_NAME};debian;/")
include(CPack)
