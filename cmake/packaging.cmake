# The Debian package (scripts/package): the program, its desktop entry and its icon, as the
# install() rules in src/ place them, with the Qt 6 runtime it needs declared as dependencies.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorbind)
set(CPACK_PACKAGE_VENDOR "Dalvorenk")
set(CPACK_PACKAGE_CONTACT "Dalvorenk <dalvorenk@quorbind.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "console config script builder for Counter-Strike 1.3")
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
       "Pick the key for each game action and the weapons each key buys, tick a few\n"
       "options, set the mouse sensitivity and a player name, and Quorbind writes the\n"
       "console script (a .cfg or .cs file) that Counter-Strike 1.3 runs, with tools\n"
       "for buy aliases, name and sensitivity cycles and chat binds, and a check that\n"
       "reads a script as the game's console does. English and Russian interface.")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "http://quorbind.example.org")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # quorbind_<version>_<arch>.deb
# The libraries the program links (Qt 6 Core, Gui, Widgets, the C++ runtime) come from
# dpkg-shlibdeps; what it loads at run time and cannot see is named here: the platform plugins
# that open a window, and the font the window falls back on.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core")
# The build keeps its debugging symbols; the package does not.
set(CPACK_STRIP_FILES ON)
# Packing reuses the normal build folder: installing must not first build every test.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
include(CPack)
