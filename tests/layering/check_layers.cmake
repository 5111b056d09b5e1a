# Fails when a library includes a header of a layer it must not see.
#
#   cmake -DSOURCE_DIR=<repository root> -P check_layers.cmake
#
# Each library folder may include its own headers and those of the folders
# listed for it, nothing else; tests/ and bench/ may include anything. A folder
# that does not exist yet is simply not scanned. Quoted includes are checked,
# and those in angle brackets that name a folder of the repository: the root is
# on the include path, so <app/program.hpp> finds the same header as the quoted
# form; other angle-bracket includes are system headers.
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "check_layers: SOURCE_DIR is not set")
endif()

set(allowed_model "")
set(allowed_coil "")
set(allowed_console model)
set(allowed_screens console model)
set(allowed_analysis model coil)
set(allowed_plot "")
set(allowed_formats "")
set(allowed_cli analysis coil formats plot screens console model)
set(allowed_app cli plot screens console model)
set(layers model coil console screens analysis formats plot cli app)

set(violations 0)
foreach(layer IN LISTS layers)
  if(NOT IS_DIRECTORY "${SOURCE_DIR}/${layer}")
    continue()
  endif()
  file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}"
    "${SOURCE_DIR}/${layer}/*.cpp" "${SOURCE_DIR}/${layer}/*.hpp" "${SOURCE_DIR}/${layer}/*.h")
  foreach(source IN LISTS sources)
    file(STRINGS "${SOURCE_DIR}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">].*" "\\1" header "${line}")
      if(NOT header MATCHES "/")
        continue()  # a header beside the source, or a system header
      endif()
      string(REGEX REPLACE "/.*" "" target "${header}")
      if(target STREQUAL layer)
        continue()
      endif()
      if(line MATCHES "include[ \t]*<" AND (target STREQUAL "" OR NOT IS_DIRECTORY "${SOURCE_DIR}/${target}"))
        continue()  # a system header such as <sys/ioctl.h>
      endif()
      list(FIND allowed_${layer} "${target}" found)
      if(found EQUAL -1)
        message(SEND_ERROR "${source}: includes \"${header}\"; ${layer}/ may include only "
                           "${layer}/ and: ${allowed_${layer}}")
        math(EXPR violations "${violations} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations GREATER 0)
  message(FATAL_ERROR "check_layers: ${violations} include(s) against the layers")
endif()
message(STATUS "check_layers: every include points down the layers")
