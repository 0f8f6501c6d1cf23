# A Debian package of the game: its library dependencies from dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME polinetta)
set(CPACK_PACKAGE_VENDOR "velqor Gallery")
set(CPACK_PACKAGE_CONTACT "velqor Gallery <puzzle@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "colour-placement puzzle on a 5 x 5 board")
set(CPACK_PACKAGE_DESCRIPTION "Five colours go on a 5 x 5 board so that no row, column, \
diagonal or the centre plus holds one twice. Ten problems, a play clock, a miss counter \
and an answer display.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.example.com/velqor/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The Japanese face the captions fall back to, and the theme that holds the alert sound.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-ipafont-gothic, sound-theme-freedesktop, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
include(CPack)
