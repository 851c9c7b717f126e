# Installation and the Debian package.
#
#   <prefix>/lib/quirzo/         the program folder: the game with its bank, settings, sounds,
#                                pictures and fonts, and the marker that sends the bank and its
#                                records to the user's data folder ($XDG_DATA_HOME/quirzo)
#   <prefix>/bin/quirzo          a link to the game
#   <prefix>/share/applications  the desktop entry; share/icons its icon
#
# The installed bank is made afresh from data/questions at install time, so no records or
# drawn marks of the build folder's bank go into a package.

set(CMAKE_INSTALL_DOCDIR share/doc/quirzo CACHE PATH "Documentation folder")
include(GNUInstallDirs)
set(QUIRZO_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/quirzo)

install(TARGETS quirzo RUNTIME DESTINATION ${QUIRZO_INSTALL_DIR})
install(DIRECTORY ${QUIRZO_PROGRAM_DIR}/Immagini ${QUIRZO_PROGRAM_DIR}/suoni
                  ${QUIRZO_PROGRAM_DIR}/fonts
        DESTINATION ${QUIRZO_INSTALL_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/quirzo.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/tools/artwork/svg/jolly.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME quirzo.svg)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${QUIRZO_PROGRAM_DIR}/quirzo.ini DESTINATION ${QUIRZO_INSTALL_DIR})

install(CODE "
    set(folder \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${QUIRZO_INSTALL_DIR}\")
    file(REMOVE \"\${folder}/ardm.que\" \"\${folder}/ardm.que-wal\" \"\${folder}/ardm.que-shm\")
    execute_process(
        COMMAND \"$<TARGET_FILE:quirzo-questions>\" build
                --sources \"${PROJECT_SOURCE_DIR}/data/questions\"
                --db \"\${folder}/ardm.que\" --settings \"\${folder}/quirzo.ini\"
        RESULT_VARIABLE result OUTPUT_QUIET)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR \"Could not make the installed question bank\")
    endif()
    file(REMOVE \"\${folder}/ardm.que-wal\" \"\${folder}/ardm.que-shm\")
    file(WRITE \"\${folder}/quirzo.installato\"
         \"The bank beside the program is the pattern of each player's copy in ~/.local/share/quirzo.\\n\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(CREATE_LINK \"../${QUIRZO_INSTALL_DIR}/quirzo\"
         \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/quirzo\" SYMBOLIC)
")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quirzo)
set(CPACK_PACKAGE_VENDOR "The Quirzo' developers")
set(CPACK_PACKAGE_CONTACT "The Quirzo' developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Quiz board game in Italian for one to six players")
set(CPACK_PACKAGE_INSTALL_DIRECTORY quirzo)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "xdg-utils")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
