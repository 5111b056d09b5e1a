# The changed_cells tool when the keys it is given end the program: it lists the
# keys read before the end and says which key ended it, exit code 1, instead of
# comparing pictures that were never presented.
#
#   cmake -DTOOL=<changed_cells> -P changed_cells_ends.cmake
if(NOT TOOL)
  message(FATAL_ERROR "changed_cells_ends: TOOL is not set")
endif()

# keys, first keys, exit code, the step keys listed, the message on standard error
function(expect_run keys first code listed message)
  execute_process(COMMAND "${TOOL}" ${keys} ${first} RESULT_VARIABLE result
                  OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  set(run "changed_cells ${keys} ${first}")
  if(NOT result STREQUAL "${code}")
    message(SEND_ERROR "${run}: exit ${result}, not ${code}\n${errors}")
  endif()
  string(REGEX MATCHALL "(^|\n)[^ \n]" starts "${output}")
  string(REPLACE "\n" "" starts "${starts}")
  string(REPLACE ";" "" starts "${starts}")
  if(NOT starts STREQUAL "${listed}")
    message(SEND_ERROR "${run}: listed \"${starts}\", not \"${listed}\":\n${output}")
  endif()
  if(NOT errors STREQUAL "${message}")
    message(SEND_ERROR "${run}: said \"${errors}\", not \"${message}\"")
  endif()
endfunction()

expect_run(12 "" 0 12 "")
expect_run(12Q "" 1 12 "changed_cells: the program ended after key 3\n")
expect_run(1Q2 "" 1 1 "changed_cells: the program ended after key 2\n")
expect_run(Q "" 1 "" "changed_cells: the program ended after key 1\n")
expect_run(12 q 1 "" "changed_cells: the program ended before the first key\n")
