# Runs the built program as a process, without a terminal, and checks its exit
# code and which of its streams carry text: the hand-over from main to the
# command line, as a shell or a script sees it.
#   -DPROGRAM=... -DARGS=a;b;c -DCODE=n -DSTDOUT=text|empty -DSTDERR=line|empty
execute_process(COMMAND ${PROGRAM} ${ARGS}
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err INPUT_FILE /dev/null)
if(NOT code STREQUAL CODE)
  message(FATAL_ERROR "exit code ${code}, expected ${CODE}; stderr: ${err}")
endif()
if(STDOUT STREQUAL "empty" AND NOT out STREQUAL "")
  message(FATAL_ERROR "expected nothing on standard output, got: ${out}")
endif()
if(STDOUT STREQUAL "text" AND out STREQUAL "")
  message(FATAL_ERROR "expected a report on standard output, got nothing")
endif()
if(STDERR STREQUAL "empty" AND NOT err STREQUAL "")
  message(FATAL_ERROR "expected nothing on standard error, got: ${err}")
endif()
if(STDERR STREQUAL "line" AND NOT err MATCHES "^pilnet: [^\n]+\n$")
  message(FATAL_ERROR "expected one line on standard error, got: ${err}")
endif()
