# Registers a GoogleTest program with ctest as one test per suite, each run as
# `program --gtest_filter=Suite.*`. A sanitized test program takes ~0.3 s to
# start (millions of relocations, its sanitizer's set-up, the leak check at
# exit), so a process per test cost more than the tests themselves; a suite
# still fails on its own and `ctest -R Suite` still picks it. The suites are
# listed after each link, like gtest_discover_tests does.
set(TURNBUCKLE_SUITES_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/TestSuitesList.cmake")

# turnbuckle_test_suites(target [PROPERTIES name value ...])
function(turnbuckle_test_suites target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PROPERTIES")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake")
  set(suites_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  get_property(emulator TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR)
  add_custom_command(TARGET ${target} POST_BUILD
    BYPRODUCTS "${suites_file}"
    COMMAND "${CMAKE_COMMAND}" -D "TEST_TARGET=${target}" -D "TEST_EXECUTABLE=$<TARGET_FILE:${target}>"
            -D "TEST_EXECUTOR=${emulator}" -D "TEST_WORKING_DIR=${CMAKE_CURRENT_BINARY_DIR}"
            -D "TEST_PROPERTIES=${arg_PROPERTIES}" -D "SUITES_FILE=${suites_file}"
            -P "${TURNBUCKLE_SUITES_SCRIPT}"
    VERBATIM)
  file(WRITE "${include_file}"
       "if(EXISTS \"${suites_file}\")\n  include(\"${suites_file}\")\n"
       "else()\n  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
