# libFuzzer targets for the readers of outside input (saves, LAN frames, templates, clips,
# animators, the card table, the game configuration, sound recipes): one program per
# tests/fuzz/fuzz_<name>.cpp, named fuzz_<name>, with its seed corpus in tests/fuzz/corpus/<name>/.
# On in the clang preset; scripts/fuzz.sh builds `fuzz_all` there and runs every target for a
# bounded time. Clang only.
#
# The readers' own files are compiled once more for the fuzzers, instrumented for coverage and
# under the address and undefined-behaviour checkers (any report stops the run). Everything else
# comes from the build's plain engine and game, through archives, so the instrumented copy of a
# file is the one linked and nothing else is compiled twice.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(STATUS "LAWN_FUZZ: fuzz targets need Clang (libFuzzer); none built with ${CMAKE_CXX_COMPILER_ID}")
  return()
endif()

set(LAWN_FUZZ_CHECKS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
set(LAWN_FUZZ_READERS
  core/GameConfig.cpp core/GameManager.cpp hud/ChooserBuilder.cpp net/Frame.cpp net/NetService.cpp
  engine/anim/AnimatorController.cpp engine/anim/Clip.cpp engine/audio/ClipBank.cpp
  engine/audio/Synth.cpp engine/audio/SynthRecipe.cpp engine/base/Utf.cpp engine/io/File.cpp
  engine/io/JsonRecord.cpp engine/scene/Template.cpp engine/scene/TemplateLoader.cpp)
list(TRANSFORM LAWN_FUZZ_READERS PREPEND ${CMAKE_SOURCE_DIR}/)
add_library(fuzz_readers OBJECT ${LAWN_FUZZ_READERS} ${CMAKE_SOURCE_DIR}/tests/support/Harness.cpp)
target_include_directories(fuzz_readers PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(fuzz_readers PUBLIC engine)
target_compile_options(fuzz_readers PRIVATE -O1 -fsanitize=fuzzer-no-link ${LAWN_FUZZ_CHECKS})
# The game's objects as an archive: only the members a fuzzer needs are linked.
add_library(fuzz_game_rest STATIC $<TARGET_OBJECTS:game>)

file(GLOB LAWN_FUZZ_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/fuzz_*.cpp)
add_custom_target(fuzz_all)
foreach(src ${LAWN_FUZZ_SOURCES})
  get_filename_component(name ${src} NAME_WE)
  add_executable(${name} ${src} $<TARGET_OBJECTS:fuzz_readers>)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_options(${name} PRIVATE -O1 -fsanitize=fuzzer ${LAWN_FUZZ_CHECKS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer ${LAWN_FUZZ_CHECKS})
  target_link_libraries(${name} PRIVATE fuzz_game_rest engine)
  target_compile_definitions(${name} PRIVATE LAWN_TEST_ASSETS="${LAWN_ASSETS_OUT}")
  add_dependencies(${name} assets)
  add_dependencies(fuzz_all ${name})
endforeach()
