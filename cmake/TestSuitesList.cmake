# Run after a test program's link (cmake/TestSuites.cmake): asks the program for
# its tests and writes one ctest test per suite into SUITES_FILE.
execute_process(COMMAND ${TEST_EXECUTOR} "${TEST_EXECUTABLE}" --gtest_list_tests
                WORKING_DIRECTORY "${TEST_WORKING_DIR}" TIMEOUT 60
                OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${TEST_TARGET}: listing its tests failed (${result}):\n${listing}${errors}")
endif()

# A suite's line is its name and a dot, perhaps followed by "# TypeParam = ...";
# its tests follow, indented. Nothing else the program prints ends in a dot.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(command "")
foreach(part IN LISTS TEST_EXECUTOR ITEMS "${TEST_EXECUTABLE}")
  if(NOT part STREQUAL "")
    string(APPEND command " [==[${part}]==]")
  endif()
endforeach()
set(script "")
set(count 0)
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^([^ #][^ ]*)\\.( +#.*)?$")
    continue()
  endif()
  set(suite "${CMAKE_MATCH_1}")
  string(APPEND script "add_test([==[${suite}]==]${command} [==[--gtest_filter=${suite}.*]==])\n"
                       "set_tests_properties([==[${suite}]==] PROPERTIES "
                       "WORKING_DIRECTORY [==[${TEST_WORKING_DIR}]==] LABELS [==[${TEST_TARGET}]==])\n")
  if(TEST_PROPERTIES)
    string(APPEND script "set_tests_properties([==[${suite}]==] PROPERTIES ${TEST_PROPERTIES})\n")
  endif()
  if(suite MATCHES "^DISABLED_")
    string(APPEND script "set_tests_properties([==[${suite}]==] PROPERTIES DISABLED TRUE)\n")
  endif()
  math(EXPR count "${count} + 1")
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "${TEST_TARGET}: no test suite in its listing:\n${listing}")
endif()
file(WRITE "${SUITES_FILE}" "${script}")
