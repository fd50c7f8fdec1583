# What `cmake --install` puts in place besides the program, and the Debian
# package CPack builds from it (`cpack -G DEB` in a Release build folder).

set(TALEWRIGHT_MAINTAINER "the TALEWRIGHT #2 authors <maintainers@users.noreply.c-seed-909065bd.example>"
    CACHE STRING "The package's maintainer: name <address>")

# The man page and the changelog as Debian keeps them: gzip -9n, so that the
# same sources give the same bytes.
find_program(GZIP_EXECUTABLE gzip)
set(man_page ${CMAKE_SOURCE_DIR}/talewright.1)
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${CMAKE_BINARY_DIR}/changelog @ONLY)
if(GZIP_EXECUTABLE)
  add_custom_command(OUTPUT talewright.1.gz
                     COMMAND ${GZIP_EXECUTABLE} -9n -c ${man_page} > talewright.1.gz
                     DEPENDS ${man_page} VERBATIM)
  add_custom_command(OUTPUT changelog.gz
                     COMMAND ${GZIP_EXECUTABLE} -9n -c changelog > changelog.gz
                     DEPENDS ${CMAKE_BINARY_DIR}/changelog VERBATIM)
  add_custom_target(compressed_docs ALL DEPENDS talewright.1.gz changelog.gz)
  install(FILES ${CMAKE_BINARY_DIR}/talewright.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
else()
  install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${CMAKE_BINARY_DIR}/changelog DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

# The user's README and what changed for users; CONTRIBUTING.md stays with
# the sources.
install(FILES README.md NEWS LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The page (scripts/build-web.sh, which needs emscripten), when it has been
# built: a build without it installs everything else.
set(TALEWRIGHT_WEB_SITE "${CMAKE_SOURCE_DIR}/build-web/site"
    CACHE PATH "The built page that the install puts in share/talewright/web, if it is there")
install(DIRECTORY "${TALEWRIGHT_WEB_SITE}/" DESTINATION ${CMAKE_INSTALL_DATADIR}/talewright/web OPTIONAL
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
install(FILES completion/talewright.bash DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME talewright)

set(CPACK_PACKAGE_NAME talewright)
set(CPACK_PACKAGE_VENDOR "the TALEWRIGHT #2 authors")
set(CPACK_PACKAGE_CONTACT "${TALEWRIGHT_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "referee's aid for a first-edition fantasy role-playing game")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TALEWRIGHT_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# CPack puts the summary on the Description line and this below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "TALEWRIGHT #2 generates, for the referee of a first-edition fantasy
tabletop role-playing game, characters (single- or multi-classed, from
class and race to spells and money), treasure (whole hoards by
treasure-type letter, magic items, gems and jewellery) and dice rolls.
Every result is plain text, reviewed and changed in a full-screen editor
on an 80x25 terminal, kept as a 4096-byte file and printed. A batch
command line makes the same results without a screen.")
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/packaging/debian-layout.cmake)
set(CPACK_TALEWRIGHT_STRIP "${CMAKE_STRIP}")
include(CPack)
