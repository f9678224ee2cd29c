# Compiles SOURCE with REFUSAL's faulty descriptor (REFUSED_<REFUSAL>) and
# fails unless the compiler refuses it by that refusal's function alone; the
# case "sound" must compile. Run as
#   cmake -DCXX=... -DSTD=-std=c++20 -DINCLUDE=<src> -DSOURCE=... -DREFUSAL=... -P compile_fail.cmake
# A case may name a variant after "_" (keyPartNamesNoField_settings): the
# function is the part before it.
set(ENV{LC_ALL} C)  # the compiler's quotes as plain apostrophes, whatever the locale
set(define)
if(NOT REFUSAL STREQUAL "sound")
  set(define -DREFUSED_${REFUSAL})
endif()
execute_process(
  COMMAND ${CXX} ${STD} -fsyntax-only -I${INCLUDE} ${define} ${SOURCE}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(REFUSAL STREQUAL "sound")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the sound descriptors do not compile:\n${out}")
  endif()
  return()
endif()
string(REGEX REPLACE "_.*" "" function "${REFUSAL}")
if(status EQUAL 0)
  message(FATAL_ERROR "compiled, though the check must refuse it by refused::${function}")
endif()
# GCC names the function qualified, Clang bare; each quoted.
string(REGEX MATCHALL "'(void qbrevand::)?refused::[A-Za-z]+(\\(\\))?'|'[A-Za-z]+' cannot be used in a constant" said "${out}")
string(REGEX MATCHALL "refused::[A-Za-z]+|'[A-Za-z]+' cannot" names "${said}")
list(REMOVE_DUPLICATES names)
if(NOT names STREQUAL "refused::${function}" AND NOT names STREQUAL "'${function}' cannot")
  message(FATAL_ERROR "not refused by refused::${function} alone (refusals named: ${names}):\n${out}")
endif()
message(STATUS "refused by refused::${function}")
