# Every source file under a folder belongs to its library, so adding a file
# needs no edit here; CONFIGURE_DEPENDS re-globs on each build.
function(glob_sources out_var)
  set(result)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.c")
    list(APPEND result ${found})
  endforeach()
  set(${out_var} ${result} PARENT_SCOPE)
endfunction()

# One GoogleTest executable per folder of tests/<area>/<folder>.
function(add_test_folder area folder)
  if(area STREQUAL "engine")
    set(test_dir "${CMAKE_SOURCE_DIR}/tests/engine/${folder}")
  else()
    set(test_dir "${CMAKE_SOURCE_DIR}/tests/${folder}")
  endif()
  file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS "${test_dir}/*.cpp")
  if(NOT test_sources)
    return()
  endif()
  set(target "test_${area}_${folder}")
  add_executable(${target} ${test_sources})
  target_link_libraries(${target} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main Threads::Threads)
  target_include_directories(${target} PRIVATE "${CMAKE_SOURCE_DIR}/tests")
  target_compile_definitions(${target} PRIVATE
      TEST_SOURCE_DIR="${CMAKE_SOURCE_DIR}/tests"
      TEST_BINARY_DIR="${CMAKE_BINARY_DIR}")
  # Suites that read a real device clock against the wall clock run alone,
  # so a loaded machine does not make their smoothness checks fail.
  set(serial FALSE)
  if("${folder}" IN_LIST SERIAL_TEST_FOLDERS)
    set(serial TRUE)
  endif()
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300 RUN_SERIAL ${serial})
  # The per-test entries run each test in a process of its own, which hides
  # state one test leaves for the next; the game runs many worlds in one
  # process, so the release build also runs the whole executable once in a
  # shuffled order (a new order on each run), where such a leak fails.
  if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
    add_test(NAME ${target}.shuffled COMMAND ${target} --gtest_shuffle)
    set_tests_properties(${target}.shuffled PROPERTIES TIMEOUT 1200 RUN_SERIAL ${serial})
  endif()
endfunction()

# A shell that meets a command it cannot find says "command not found" and
# goes on, so a check that never ran would pass. Every test of the calling
# folder (the scripted runs, the fixtures, the shuffled runs) fails on that
# line; call this after the folder's last add_test.
function(fail_tests_on_missing_commands)
  get_property(tests DIRECTORY PROPERTY TESTS)
  if(tests)
    set_tests_properties(${tests} PROPERTIES FAIL_REGULAR_EXPRESSION ": command not found")
  endif()
endfunction()
