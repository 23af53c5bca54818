# The two kinds of test program, each in one call.
#
# zifferlinge_gtest(TARGET SOURCES src... LIBRARIES lib... [PREFIX prefix])
#   a GoogleTest program linked with gtest_main; CTest runs each of its tests
#   by name (with PREFIX in front, when given).
#
# zifferlinge_qt_test(NAME SOURCES src... LIBRARIES lib...)
#   a Qt Test program NAME_tests (moc run on its sources), which CTest runs as
#   the test NAME on Qt's offscreen platform, with a desktop's screen of
#   1280 x 1024 (its own is 800 x 800, too small for the window).
include_guard(GLOBAL)
include(GoogleTest)

# Imported targets are seen only in the folder that finds them, so each
# helper finds its framework where it is called.

function(zifferlinge_gtest target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PREFIX" "SOURCES;LIBRARIES")
  find_package(GTest REQUIRED)
  add_executable(${target} ${arg_SOURCES})
  target_link_libraries(${target} PRIVATE ${arg_LIBRARIES} GTest::gtest_main)
  gtest_discover_tests(${target} TEST_PREFIX "${arg_PREFIX}" DISCOVERY_TIMEOUT 60)
endfunction()

function(zifferlinge_qt_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
  find_package(Qt6 REQUIRED COMPONENTS Test)
  add_executable(${name}_tests ${arg_SOURCES})
  set_target_properties(${name}_tests PROPERTIES AUTOMOC ON)
  target_link_libraries(${name}_tests PRIVATE ${arg_LIBRARIES} Qt6::Test)
  add_test(NAME ${name} COMMAND ${name}_tests)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen:configfile=${PROJECT_SOURCE_DIR}/tests/offscreen_screen.json")
endfunction()
