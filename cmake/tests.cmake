# One test program per folder below tests/ (tests/platform/engine -> test_platform_engine),
# so a change in one subsystem relinks only its own tests.
find_package(GTest REQUIRED)
include(GoogleTest)

file(GLOB_RECURSE SUPPORT_SOURCES CONFIGURE_DEPENDS tests/support/*.cpp)
list(FILTER SUPPORT_SOURCES EXCLUDE REGEX "/tests/support/main/")
add_library(hush_testsupport STATIC ${SUPPORT_SOURCES})
target_include_directories(hush_testsupport PUBLIC tests)
target_link_libraries(hush_testsupport PUBLIC hush_platform_all GTest::gtest GTest::gmock)
hush_warnings(hush_testsupport)

# Test programs register the types they may load before any test runs, as the
# front-ends do: the engine's alone, or the whole game's.
add_library(hush_platform_test_main STATIC tests/support/main/PlatformTestMain.cpp)
target_link_libraries(hush_platform_test_main PUBLIC hush_testsupport)
hush_warnings(hush_platform_test_main)
add_library(hush_game_test_main STATIC tests/support/main/GameTestMain.cpp)
target_link_libraries(hush_game_test_main PUBLIC hush_testsupport hush_all $<TARGET_NAME_IF_EXISTS:hush_sim_lib>)
if(HUSH_THREADED_ONLY)  # registers only what the threaded tests load
  target_compile_definitions(hush_game_test_main PRIVATE HUSH_THREADED_ONLY)
endif()
hush_warnings(hush_game_test_main)

file(GLOB_RECURSE TEST_SOURCES CONFIGURE_DEPENDS tests/*.cpp)
list(FILTER TEST_SOURCES EXCLUDE REGEX "/tests/support/")
if(NOT HUSH_DESKTOP)  # the windowed game's tests need the game it tests
  list(FILTER TEST_SOURCES EXCLUDE REGEX "/tests/(app|e2e)/desktop/")
endif()
set(TEST_DIRS)
foreach(src ${TEST_SOURCES})
  get_filename_component(dir ${src} DIRECTORY)
  list(APPEND TEST_DIRS ${dir})
endforeach()
list(REMOVE_DUPLICATES TEST_DIRS)
if(HUSH_THREADED_ONLY)  # the tests that run the advertising SDK's thread or post across threads
  list(FILTER TEST_DIRS INCLUDE REGEX "/tests/(ads|superhit|platform/ads)$")
endif()

foreach(dir ${TEST_DIRS})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/tests ${dir})
  # The window's tests need the window's libraries.
  if(NOT HUSH_DESKTOP AND rel MATCHES "desktop")
    continue()
  endif()
  string(REPLACE "/" "_" name "test_${rel}")
  file(GLOB dir_sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_executable(${name} ${dir_sources})
  if(HUSH_THREADED_ONLY)  # the instrumented copies come before the ci tree's archives
    target_sources(${name} PRIVATE $<TARGET_OBJECTS:hush_threaded_platform>)
    if(NOT rel MATCHES "^platform")
      target_sources(${name} PRIVATE $<TARGET_OBJECTS:hush_threaded_game>)
    endif()
  endif()
  # Engine tests need only the engine, so they build while game code is half-written.
  if(rel MATCHES "^platform")
    target_link_libraries(${name} PRIVATE hush_platform_test_main)
    # Bullet's allocations are checked to reach the engine's counter.
    if(rel STREQUAL "platform/physics")
      target_link_libraries(${name} PRIVATE hush_benchsupport)
    endif()
  else()
    target_link_libraries(${name} PRIVATE hush_game_test_main hush_all $<TARGET_NAME_IF_EXISTS:hush_sim_lib>)
  endif()
  # End-to-end tests run the real headless runner on the real assets.
  if(rel MATCHES "^e2e" AND TARGET hush-sim)
    target_compile_definitions(${name} PRIVATE HUSH_SIM_PATH="$<TARGET_FILE:hush-sim>"
                               HUSH_SOURCE_DIR_DEFAULT="${CMAKE_SOURCE_DIR}"
                               HUSH_BUILD_DIR="${CMAKE_BINARY_DIR}" HUSH_CMAKE="${CMAKE_COMMAND}")
    add_dependencies(${name} hush-sim)
  endif()
  hush_warnings(${name})
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                       PROPERTIES ENVIRONMENT "HUSH_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
                       DISCOVERY_TIMEOUT 30)
endforeach()

# The layer rules: every #include under src/ must follow tools/layers/allowed_includes.txt.
# (Checked once, by the ci tree; the thread sanitizer's run is for the threaded tests.)
if(NOT HUSH_THREADED_ONLY)
  find_package(Python3 COMPONENTS Interpreter REQUIRED)
  add_test(NAME IncludeLayers COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/layers/check_includes.py)
  add_test(NAME IncludeLayersCheckItself
           COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/layers/test_check_includes.py)
endif()
