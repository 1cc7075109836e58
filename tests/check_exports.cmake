# Fails unless LIBRARY exports exactly the functions named in EXPECTED (a
# semicolon-separated list): the dynamic symbols of a shared object (nm), or
# the export table of a DLL (OBJDUMP, the toolchain's objdump). Run with
# cmake -P.
if(LIBRARY MATCHES "\\.dll$")
  execute_process(COMMAND "${OBJDUMP}" -p "${LIBRARY}"
                  OUTPUT_VARIABLE symbols RESULT_VARIABLE result)
  # The names of the export table: "\t[   0] Name" after its heading.
  string(REGEX REPLACE ".*\\[Ordinal/Name Pointer\\] Table[^\n]*\n" "" symbols "${symbols}")
  set(pattern "^\t\\[ *[0-9]+\\] ([A-Za-z_][A-Za-z0-9_]*)$")
else()
  execute_process(COMMAND nm -D --defined-only "${LIBRARY}"
                  OUTPUT_VARIABLE symbols RESULT_VARIABLE result)
  set(pattern "^[0-9a-f]+ [TW] ([^ ]+)$")
endif()
if(NOT result EQUAL 0)
  message(FATAL_ERROR "could not list the exports of ${LIBRARY}")
endif()
string(REGEX MATCHALL "[^\n]+" lines "${symbols}")
set(exported "")
foreach(line IN LISTS lines)
  if(line MATCHES "${pattern}")
    list(APPEND exported "${CMAKE_MATCH_1}")
  endif()
endforeach()
list(SORT exported)
set(expected ${EXPECTED})
list(SORT expected)
if(NOT exported STREQUAL expected)
  message(FATAL_ERROR "${LIBRARY} exports [${exported}], expected [${expected}]")
endif()
message(STATUS "exports: ${exported}")
