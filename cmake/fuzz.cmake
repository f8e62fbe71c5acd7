# libFuzzer programs for the two readers of outside files: scene files and the
# prefs file. Configure with clang: -DCMAKE_CXX_COMPILER=clang++ -DHUSH_FUZZ=ON,
# then run e.g. build/fuzz/fuzz_scene_file -max_total_time=60 assets/scenes.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "HUSH_FUZZ needs clang (libFuzzer)")
endif()
file(GLOB FUZZ_SOURCES CONFIGURE_DEPENDS fuzz/*.cpp)
foreach(src ${FUZZ_SOURCES})
  get_filename_component(name ${src} NAME_WE)
  add_executable(${name} ${src})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE hush_all)
endforeach()
