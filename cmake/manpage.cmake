# Writes the manual page lodrex.1 with help2man from the program's own help texts: the general
# help and version, the hand-written sections of packaging/lodrex.h2m, and the --help of every
# command that answers it, one subsection each.
#   cmake -DHELP2MAN=... -DPROGRAM=... -DINCLUDE=... -DCOMMANDS="calc;new" -DOUTPUT=... -P manpage.cmake
file(READ ${INCLUDE} include_text)
set(commands_text "")
foreach(command ${COMMANDS})
  execute_process(COMMAND ${PROGRAM} ${command} --help
                  OUTPUT_VARIABLE help RESULT_VARIABLE rc ERROR_QUIET)
  if(NOT rc EQUAL 0 OR help STREQUAL "")
    continue()
  endif()
  # Verbatim in roff: backslashes escaped, no line may start with a control character.
  string(REPLACE "\\" "\\e" help "${help}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")
  string(APPEND commands_text ".SS \"lodrex ${command}\"\n.nf\n${help}.fi\n")
endforeach()
if(NOT commands_text STREQUAL "")
  string(APPEND include_text "\n[COMMANDS]\n${commands_text}")
endif()
get_filename_component(dir ${OUTPUT} DIRECTORY)
file(WRITE ${dir}/lodrex.h2m "${include_text}")
execute_process(COMMAND ${HELP2MAN} --no-info --section=1
                        --include=${dir}/lodrex.h2m --output=${OUTPUT} ${PROGRAM}
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "help2man failed on ${PROGRAM}")
endif()
