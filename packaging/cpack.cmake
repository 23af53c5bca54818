# CPack: one Debian package per install component. Dependencies on other
# packages are computed by dpkg-shlibdeps; only what no linker sees is named.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zifferlinge)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Zifferlinge developers")
# Each package's description begins with its own summary line; CPack would
# put the project's description in front of it unless the summary is its
# default.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CMAKE_PROJECT_NAME} built using CMake")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_STRIP_FILES ON)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL lib dev cli window)
if(ZIFFERLINGE_PYTHON)
  list(APPEND CPACK_COMPONENTS_ALL python)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ZIFFERLINGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ZIFFERLINGE_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)

set(CPACK_DEBIAN_LIB_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_LIB_DESCRIPTION "whole numbers as number words in many languages (library)
The numberwords library writes whole numbers of the signed 32-bit range as
their number words in many language variants, from German and Japanese to
Klingon, as single-byte text, with the display code that turns that text into
UTF-8.
.
This package holds the shared library.")
# The ldconfig trigger that Debian's library packages declare, and no more:
# the postinst and postrm that CPack writes beside it for any library in
# /usr/lib, which call ldconfig again, are taken out of the package once it
# is made.
set(CPACK_DEBIAN_LIB_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_SOURCE_DIR}/triggers)
list(APPEND CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/drop_ldconfig_scripts.cmake)

set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_COMPONENT_DEV_DEPENDS lib)
set(CPACK_DEBIAN_DEV_DESCRIPTION "whole numbers as number words in many languages (development files)
The numberwords library writes whole numbers of the signed 32-bit range as
their number words in many language variants.
.
This package holds the headers, the static libraries (numberwords and the
range listing, listing) and the link to the shared one, the CMake package
(find_package(Zifferlinge)) and the pkg-config file (zifferlinge).")

set(CPACK_DEBIAN_CLI_PACKAGE_SECTION text)
set(CPACK_DEBIAN_CLI_DESCRIPTION "whole numbers as number words in many languages (command line)
zifferlinge-cli writes numbers given as arguments, read from standard input
or as a range, with their number words in one of many language variants, in
UTF-8 or as raw single-byte text, and lists ranges as the window does. It
needs no graphical toolkit.")

set(CPACK_DEBIAN_WINDOW_PACKAGE_SECTION education)
set(CPACK_DEBIAN_WINDOW_DESCRIPTION "whole numbers as number words in many languages (window)
Zifferlinge lists a range of whole numbers beside their number words in one
of many language variants, among them German, Danish, English, Esperanto,
French, Greek, Italian, Japanese, Latin, Dutch, Low German, Polish, Russian,
Swedish, Sorbian, Spanish, Czech, Turkish and Hungarian, and practises them:
number to words, words to number and by ear, with spaced repetition.")
# Qt loads its platform plugins and the SQLite driver of practice's progress
# at run time, out of sight of dpkg-shlibdeps.
set(CPACK_DEBIAN_WINDOW_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6sql6-sqlite")
# The face that stands in for Verdana in the window, Qt's German texts, and a
# face with the Japanese numeral signs and kana in their real letters, which
# practice shows.
set(CPACK_DEBIAN_WINDOW_PACKAGE_RECOMMENDS "fonts-dejavu-core, qt6-translations-l10n, fonts-ipafont-gothic")

set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
set(CPACK_DEBIAN_PYTHON_DESCRIPTION "whole numbers as number words in many languages (Python 3)
The Python module zifferlinge spells whole numbers of the signed 32-bit range
as their number words in many language variants, as str in UTF-8 or as the
single-byte text, and lists ranges as the window does.")
# Its byte code is compiled when it is installed and removed before it is
# removed, as Debian's Python packages do (py3compile, py3clean).
set(CPACK_DEBIAN_PYTHON_PACKAGE_CONTROL_EXTRA
  ${CMAKE_CURRENT_SOURCE_DIR}/python3-zifferlinge/postinst ${CMAKE_CURRENT_SOURCE_DIR}/python3-zifferlinge/prerm)
# The module is built for one Python version; dpkg-shlibdeps sees the C++
# libraries it needs, not the interpreter.
set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS
  "python3 (>= ${Python_VERSION_MAJOR}.${Python_VERSION_MINOR}), python3 (<< ${Python_VERSION_MAJOR}.${ZIFFERLINGE_PYTHON_NEXT_MINOR})")

include(CPack)
