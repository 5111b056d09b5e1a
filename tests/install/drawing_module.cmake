# cmake -DPROGRAM=<the built pilnet> -DWORK_DIR=<a scratch folder> -P drawing_module.cmake
#
# The program links none of the libraries that drawing needs (cairo and those
# it pulls in), so that a run without a picture never loads them; it draws a
# picture with the module the build put beside it; and a copy of it with no
# module beside it still runs every command that draws nothing, and refuses a
# picture with exit status 69, one line on standard error, nothing on standard
# output and no file.
find_program(READELF readelf)
if(READELF)
  execute_process(COMMAND "${READELF}" -d "${PROGRAM}" OUTPUT_VARIABLE dynamic RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "readelf -d ${PROGRAM} failed (${result})")
  endif()
  foreach(library cairo X11 xcb fontconfig freetype pixman png)
    if(dynamic MATCHES "\\[lib${library}[.-]")
      message(FATAL_ERROR "${PROGRAM} links lib${library}:\n${dynamic}")
    endif()
  endforeach()
else()
  message("drawing_module: readelf not found, the program's libraries are not checked")
endif()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/alone")
set(design 3.5 400 2000 50 135 60 200)

execute_process(
  COMMAND "${PROGRAM}" sweep ${design} --plot "${WORK_DIR}/built.svg"
  INPUT_FILE /dev/null RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code STREQUAL "0" OR NOT err STREQUAL "" OR NOT EXISTS "${WORK_DIR}/built.svg")
  message(FATAL_ERROR "the built program draws no picture: status ${code}, standard error: ${err}")
endif()

file(COPY "${PROGRAM}" DESTINATION "${WORK_DIR}/alone")
get_filename_component(name "${PROGRAM}" NAME)
set(alone "${WORK_DIR}/alone/${name}")
foreach(args "--version" "design;${design};--json" "spice;${design}")
  execute_process(COMMAND "${alone}" ${args}
    INPUT_FILE /dev/null RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code STREQUAL "0" OR out STREQUAL "" OR NOT err STREQUAL "")
    message(FATAL_ERROR "pilnet ${args} without its module: status ${code}, standard error: ${err}")
  endif()
endforeach()

foreach(command "sweep;${design}" "range;${design}" "bands;400;2000;50;135;60;200"
    "parts;400;2000;50;135;60;200;--cout;12;--tune;10-250;--load;50-1500")
  execute_process(COMMAND "${alone}" ${command} --plot "${WORK_DIR}/alone.png"
    INPUT_FILE /dev/null RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REGEX MATCHALL "\n" newlines "${err}")
  list(LENGTH newlines lines)
  if(NOT code STREQUAL "69" OR NOT out STREQUAL "" OR NOT lines EQUAL 1
     OR NOT err MATCHES "^pilnet: cannot draw '.*': the drawing module is missing"
     OR EXISTS "${WORK_DIR}/alone.png")
    message(FATAL_ERROR "pilnet ${command} --plot without its module: status ${code}, "
                        "standard output: ${out}, standard error: ${err}")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK_DIR}")
