# Tests that prove the compiler's check of descriptors (checked() in
# src/qbrevand/object.h) still refuses what it must: each case compiles
# tests/compile_fail/descriptors.cpp with one faulty descriptor and passes
# only when the compiler refuses it for that refusal alone; the sound case,
# the same file without a faulty one, must compile. They run the compiler
# when the tests run, not in the build, so a refusal never fails the build.
# They carry the e2e label too, so that the suite's ctest runs include them.
set(DESCRIPTOR_REFUSALS
  typeNameWithoutThePrefix readUrlNotStated itemUrlNotStated
  templateNamesNoKeyPart templateBraceNotClosed keyedTemplateLacksAKeyPart
  settingsKeyInAUrl separatorOnASinglePartKey partsJoinedByNothingApartInATemplate
  keyPartNamesNoField_settings keyPartNamesNoField_action keyPartNamesNoField_status
  keyPartNamesNoField_interfaceList keyPartNamesNoField_noAttribute
  keyFlagOnAFieldOutsideTheKey keyPartWithoutKeyFlag
  itemsOutsideTheInterfaceList interfaceListWithoutItems updateOrDeleteLineOutsideKeyed)
foreach(refusal sound ${DESCRIPTOR_REFUSALS})
  add_test(NAME descriptor_check.${refusal}
    COMMAND ${CMAKE_COMMAND} -DCXX=${CMAKE_CXX_COMPILER} "-DSTD=${CMAKE_CXX20_STANDARD_COMPILE_OPTION}"
            -DINCLUDE=${CMAKE_SOURCE_DIR}/src -DSOURCE=${CMAKE_SOURCE_DIR}/tests/compile_fail/descriptors.cpp
            -DREFUSAL=${refusal} -P ${CMAKE_SOURCE_DIR}/cmake/compile_fail.cmake)
  set_tests_properties(descriptor_check.${refusal} PROPERTIES LABELS "e2e;descriptor_check" TIMEOUT 120)
endforeach()
