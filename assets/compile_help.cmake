# Compiles Help_Lodrex.hhp in the current folder with chmcmd and fails on any fault it reports (a
# listed file missing, a link to a page or an anchor that does not exist), then puts the help file
# in place. chmcmd only warns about a linked page that is missing, so that warning counts too.
# Called with -DCHMCMD=<chmcmd> -DOUTPUT=<where the .chm goes>.
file(REMOVE Help_Lodrex.chm)
execute_process(COMMAND ${CHMCMD} --verbosity 1 Help_Lodrex.hhp
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR "${out}${err}" MATCHES "Error|couldn't find")
  message(FATAL_ERROR "chmcmd failed (exit ${rc}):\n${out}${err}")
endif()
file(COPY_FILE Help_Lodrex.chm ${OUTPUT})
