# cmake -DBUILD_DIR=... -DCONFIG=... -DPREFIX=... -DBINDIR=... -DMANDIR=... -DMODULE=... \
#   -DDATADIR=... -DSCHEMAS=... -P install_layout.cmake
#
# Runs `cmake --install` into PREFIX and checks that it holds the program, its
# drawing module (MODULE, relative to the prefix), its manual page and the
# schemas of its JSON (SCHEMAS, the files' names) and nothing else, that the program runs and draws a picture with the module it
# finds there, and that the page renders without a warning where groff or
# mandoc is at hand.

foreach(dir BINDIR MANDIR DATADIR)
  if(IS_ABSOLUTE "${${dir}}")
    # --prefix does not move an absolute directory: the install would go there.
    message("install_layout: skipped: CMAKE_INSTALL_${dir} is absolute (${${dir}})")
    return()
  endif()
endforeach()

set(program "${BINDIR}/pilnet")
set(module "${MODULE}")
set(page "${MANDIR}/man1/pilnet.1")

# An install writes its list of files into the build tree; keep the one a real
# install left there, which is what an uninstall goes by.
set(manifest "${BUILD_DIR}/install_manifest.txt")
if(EXISTS "${manifest}")
  file(READ "${manifest}" saved_manifest)
endif()

file(REMOVE_RECURSE "${PREFIX}")
unset(ENV{DESTDIR})
set(config_args)
if(CONFIG)
  set(config_args --config "${CONFIG}")
endif()
execute_process(
  COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}" ${config_args}
  RESULT_VARIABLE install_result
  OUTPUT_VARIABLE install_output
  ERROR_VARIABLE install_output)

if(DEFINED saved_manifest)
  file(WRITE "${manifest}" "${saved_manifest}")
else()
  file(REMOVE "${manifest}")
endif()

if(NOT install_result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${install_result}):\n${install_output}")
endif()

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${PREFIX}" "${PREFIX}/*")
list(SORT installed)
set(expected "${program}" "${module}" "${page}")
foreach(schema IN LISTS SCHEMAS)
  list(APPEND expected "${DATADIR}/pilnet/schema/${schema}")
endforeach()
list(SORT expected)
if(NOT installed STREQUAL expected)
  message(FATAL_ERROR "installed files: ${installed}\nexpected exactly: ${expected}")
endif()

# Run with standard input from /dev/null: the installed program must start and
# refuse, since it needs a terminal.
execute_process(
  COMMAND "${PREFIX}/${program}"
  INPUT_FILE /dev/null
  RESULT_VARIABLE run_result
  OUTPUT_VARIABLE run_output
  ERROR_VARIABLE run_error)
if(NOT run_result STREQUAL "1" OR NOT run_error MATCHES "must be a terminal")
  message(FATAL_ERROR
          "${program} without a terminal: status ${run_result}, standard error: ${run_error}")
endif()

# A picture is drawn by the module as installed, found from where the
# program is; into a folder outside the prefix, which must hold what was
# installed only.
set(pictures "${PREFIX}-pictures")
file(REMOVE_RECURSE "${pictures}")
file(MAKE_DIRECTORY "${pictures}")
execute_process(
  COMMAND "${PREFIX}/${program}" sweep 3.5 400 2000 50 135 60 200 --plot "${pictures}/sweep.png"
  INPUT_FILE /dev/null
  RESULT_VARIABLE draw_result
  OUTPUT_VARIABLE draw_output
  ERROR_VARIABLE draw_error)
set(png_signature "89504e470d0a1a0a")
if(EXISTS "${pictures}/sweep.png")
  file(READ "${pictures}/sweep.png" signature LIMIT 8 HEX)
endif()
file(REMOVE_RECURSE "${pictures}")
if(NOT draw_result STREQUAL "0" OR NOT draw_error STREQUAL "" OR draw_output STREQUAL ""
   OR NOT signature STREQUAL png_signature)
  message(FATAL_ERROR "${program} sweep --plot: status ${draw_result}, standard error: "
                      "${draw_error}, the file begins ${signature}")
endif()

find_program(GROFF groff)
if(GROFF)
  # Plain text, without overstriking, so that the headings can be matched.
  execute_process(
    COMMAND "${GROFF}" -man -Tutf8 -ww -P-cbou "${PREFIX}/${page}"
    RESULT_VARIABLE groff_result
    OUTPUT_VARIABLE rendered
    ERROR_VARIABLE groff_warnings)
  if(NOT groff_result EQUAL 0 OR NOT groff_warnings STREQUAL "")
    message(FATAL_ERROR "groff on ${page} (${groff_result}):\n${groff_warnings}")
  endif()
  foreach(heading NAME SYNOPSIS DESCRIPTION "EXIT STATUS" ENVIRONMENT)
    if(NOT rendered MATCHES "\n${heading}\n")
      message(FATAL_ERROR "${page} renders without the section ${heading}")
    endif()
  endforeach()
else()
  message("install_layout: groff not found, the page's rendering is not checked")
endif()

find_program(MANDOC mandoc)
if(MANDOC)
  execute_process(
    COMMAND "${MANDOC}" -Tlint -W warning "${PREFIX}/${page}"
    RESULT_VARIABLE lint_result
    OUTPUT_VARIABLE lint_output
    ERROR_VARIABLE lint_output)
  if(NOT lint_result EQUAL 0)
    message(FATAL_ERROR "mandoc -Tlint on ${page}:\n${lint_output}")
  endif()
endif()
