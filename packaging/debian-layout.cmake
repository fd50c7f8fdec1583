# CPack runs this on its staging tree before it builds the Debian package.
#  - A package of the games section keeps its program in /usr/games, as
#    Debian's policy asks; a link in /usr/bin puts it on every PATH (root's
#    too, which has no /usr/games).
#  - The program loses the sections only a debugger wants (.comment, .note),
#    as Debian's own packages are stripped.
#  - The licence's text is the copyright file's: Debian keeps no second copy.
set(usr "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(NOT EXISTS "${usr}/bin/talewright" OR IS_SYMLINK "${usr}/bin/talewright")
  message(FATAL_ERROR "no program to move in ${usr}/bin")
endif()
file(MAKE_DIRECTORY "${usr}/games")
file(RENAME "${usr}/bin/talewright" "${usr}/games/talewright")
file(CREATE_LINK ../games/talewright "${usr}/bin/talewright" SYMBOLIC)
if(CPACK_TALEWRIGHT_STRIP)
  execute_process(COMMAND "${CPACK_TALEWRIGHT_STRIP}" --strip-unneeded --remove-section=.comment
                          --remove-section=.note "${usr}/games/talewright"
                  COMMAND_ERROR_IS_FATAL ANY)
endif()
file(REMOVE "${usr}/share/doc/talewright/LICENSE")
