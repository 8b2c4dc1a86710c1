# Writes the manual page lodrex.1 from packaging/lodrex.1.in and the program's own texts: its
# --version, its general --help and the --help of every command, copied verbatim (no reflowing, so
# tables and examples stay as the program prints them).
#   cmake -DPROGRAM=... -DTEMPLATE=... -DCOMMANDS=calc,new -DDATE=2026-12-13 -DOUTPUT=... -P manpage.cmake

# Verbatim in roff: backslashes escaped, no line starting with a control character.
function(roff_verbatim var text)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  string(REGEX REPLACE "\n+$" "" text "${text}")
  set(${var} "${text}" PARENT_SCOPE)
endfunction()

function(program_text var)
  execute_process(COMMAND ${PROGRAM} ${ARGN} OUTPUT_VARIABLE text RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR text STREQUAL "")
    string(REPLACE ";" " " args "${ARGN}")
    message(FATAL_ERROR "lodrex ${args} gave no text for the manual page (exit ${rc})")
  endif()
  set(${var} "${text}" PARENT_SCOPE)
endfunction()

program_text(version --version)
string(STRIP "${version}" VERSION)
program_text(help --help)
roff_verbatim(HELP "${help}")
set(COMMANDS_TEXT "")
string(REPLACE "," ";" commands "${COMMANDS}")
foreach(command ${commands})
  program_text(help ${command} --help)
  roff_verbatim(help "${help}")
  string(APPEND COMMANDS_TEXT ".SS \"lodrex ${command}\"\n.nf\n${help}\n.fi\n")
endforeach()
string(REGEX REPLACE "\n$" "" COMMANDS "${COMMANDS_TEXT}")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
