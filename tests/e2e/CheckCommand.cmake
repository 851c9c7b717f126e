# Runs `quirzo --check` on a copy of the built program folder, spoilt as CASE says, and checks
# its exit code and its lines. Called by ctest with -DPROGRAM_DIR= -DWORK= -DCASE=.
#   intact          nothing spoilt: exit 0, no problem reported
#   missing-picture the main menu's background removed: exit 1, a line naming the file
#   damaged-bank    the question bank overwritten with text: exit 1, a line on the bank
#   missing-sound   one sound removed: exit 1, a line naming it
set(folder ${WORK}/${CASE})
file(REMOVE_RECURSE ${folder})
file(MAKE_DIRECTORY ${folder})
file(COPY ${PROGRAM_DIR}/quirzo ${PROGRAM_DIR}/ardm.que ${PROGRAM_DIR}/quirzo.ini
          ${PROGRAM_DIR}/Immagini ${PROGRAM_DIR}/suoni ${PROGRAM_DIR}/fonts
     DESTINATION ${folder})

set(expected_code 1)
if(CASE STREQUAL "intact")
    set(expected_code 0)
elseif(CASE STREQUAL "missing-picture")
    file(REMOVE ${folder}/Immagini/Schermi/sfondo_menu.jpg)
    set(expected_line "picture: .*Immagini/Schermi/sfondo_menu.jpg")
elseif(CASE STREQUAL "damaged-bank")
    file(WRITE ${folder}/ardm.que "this is not a question bank\n")
    set(expected_line "question bank .*ardm.que: ")
elseif(CASE STREQUAL "missing-sound")
    file(REMOVE ${folder}/suoni/cash.wav)
    set(expected_line "sound .*suoni/cash.wav: ")
else()
    message(FATAL_ERROR "unknown case ${CASE}")
endif()

file(SHA256 ${folder}/ardm.que bank_before)
# It must run with no desktop at all, whatever video driver the environment names.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                        SDL_VIDEODRIVER=x11 ${folder}/quirzo --check
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(SHA256 ${folder}/ardm.que bank_after)
file(REMOVE_RECURSE ${folder})
message("stdout:\n${out}stderr:\n${err}")

if(NOT code STREQUAL expected_code)
    message(FATAL_ERROR "exit code ${code}, expected ${expected_code}")
endif()
if(NOT bank_before STREQUAL bank_after)
    message(FATAL_ERROR "the check changed the question bank")
endif()
if(expected_code EQUAL 0)
    if(NOT err STREQUAL "")
        message(FATAL_ERROR "problems reported for an intact folder")
    endif()
    if(NOT out MATCHES "all is well")
        message(FATAL_ERROR "no closing line")
    endif()
else()
    if(NOT err MATCHES "(^|\n)quirzo --check: ${expected_line}[^\n]*\n")
        message(FATAL_ERROR "no line matching \"${expected_line}\"")
    endif()
    # A missing picture stops every screen that shows it, and is still told once.
    string(REGEX MATCHALL "\n" lines "${err}")
    list(LENGTH lines line_count)
    if(NOT line_count EQUAL 1)
        message(FATAL_ERROR "${line_count} lines for one problem")
    endif()
    if(NOT out MATCHES "1 problem found")
        message(FATAL_ERROR "no closing line")
    endif()
endif()
