# Installs the build into WORK/prefix and starts the installed game once, headless, for a player
# whose home is WORK/home. The start must make the player's copy of the bank and leave the
# installed one as it was.
file(REMOVE_RECURSE ${WORK})
set(prefix ${WORK}/prefix)
set(home ${WORK}/home)
file(MAKE_DIRECTORY ${home})

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

foreach(file bin/quirzo lib/quirzo/quirzo lib/quirzo/ardm.que lib/quirzo/quirzo.ini
             lib/quirzo/quirzo.installato lib/quirzo/suoni/intro.wav
             lib/quirzo/Immagini/Schermi/sfondo_menu.jpg
             share/applications/quirzo.desktop share/icons/hicolor/scalable/apps/quirzo.svg)
    if(NOT EXISTS ${prefix}/${file})
        message(FATAL_ERROR "the installation lacks ${file}")
    endif()
endforeach()
file(SHA256 ${prefix}/lib/quirzo/ardm.que installed_before)

# The launch probe ends the game once its first frame is shown and its start-up work done.
string(TIMESTAMP now "%s" UTC)
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=XDG_DATA_HOME --unset=XDG_CONFIG_HOME
            HOME=${home} QUIRZO_LAUNCH_PROBE=${now}000000000
            ${prefix}/bin/quirzo --windowed
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the installed game did not start (${result}):\n${out}\n${err}")
endif()
if(NOT EXISTS ${home}/.local/share/quirzo/ardm.que)
    message(FATAL_ERROR "the first start made no bank in the player's data folder:\n${err}")
endif()
file(GLOB beside ${prefix}/lib/quirzo/ardm.que-*)
if(beside)
    message(FATAL_ERROR "the installed bank was opened: ${beside}")
endif()
file(SHA256 ${prefix}/lib/quirzo/ardm.que installed_after)
if(NOT installed_before STREQUAL installed_after)
    message(FATAL_ERROR "the installed bank was changed")
endif()
file(REMOVE_RECURSE ${WORK})
