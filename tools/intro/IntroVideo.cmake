# The intro video: a decoder library for the game (Ogg Theora through libtheora and libogg), the tool
# that makes the clip from the game's own rendering, and the clip embedded into the app. Included from
# src/CMakeLists.txt once the game's libraries exist. A build without libtheora (or with
# RADARLINE_VIDEO=OFF) plays no video: the instructions show their notes alone.
# The browser build finds the WebAssembly libtheora and libogg of tools/wasm-deps.sh: emcmake points
# pkg-config away from the desktop's, at the folders of CMAKE_PREFIX_PATH.
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(THEORA_DECODE QUIET IMPORTED_TARGET theoradec ogg)
  if(NOT EMSCRIPTEN)
    pkg_check_modules(THEORA_ENCODE QUIET IMPORTED_TARGET theoraenc ogg)
  endif()
endif()
# A build that cannot run the tool (a cross build, the browser's) embeds a clip made by another build
# instead: tools/web-build.sh makes one with a desktop build of the tool.
set(RADARLINE_INTRO_VIDEO_FILE "" CACHE FILEPATH "An intro clip to embed instead of making one")
set(radarline_video_default OFF)
if(THEORA_DECODE_FOUND AND (RADARLINE_INTRO_VIDEO_FILE OR NOT EMSCRIPTEN))
  set(radarline_video_default ON)
endif()
option(RADARLINE_VIDEO "Play the intro video (needs libtheora and libogg)" ${radarline_video_default})

if(NOT RADARLINE_VIDEO)
  return()
endif()
if(NOT THEORA_DECODE_FOUND)
  message(FATAL_ERROR "RADARLINE_VIDEO needs libtheora and libogg (Debian: libtheora-dev libogg-dev)")
endif()

radarline_layer(radarline_video platform/video)
if(EMSCRIPTEN)
  target_link_libraries(radarline_video PUBLIC radarline_engine PkgConfig::THEORA_DECODE)
else()
  # The desktop opens libtheoradec when a clip is first decoded (platform/video/TheoraOnDemand.cpp):
  # its headers here, libogg linked, the decoder itself not.
  pkg_check_modules(OGG REQUIRED IMPORTED_TARGET ogg)
  target_include_directories(radarline_video PUBLIC ${THEORA_DECODE_INCLUDE_DIRS})
  target_link_libraries(radarline_video PUBLIC radarline_engine PkgConfig::OGG ${CMAKE_DL_LIBS})
endif()

if(RADARLINE_INTRO_VIDEO_FILE)
  set(radarline_intro_clip ${RADARLINE_INTRO_VIDEO_FILE})
elseif(EMSCRIPTEN)
  message(FATAL_ERROR "A browser build cannot run the tool that makes the intro video: give it a clip "
                      "with RADARLINE_INTRO_VIDEO_FILE, as tools/web-build.sh does")
else()
  if(NOT THEORA_ENCODE_FOUND)
    message(FATAL_ERROR "Making the intro video needs libtheora's encoder (Debian: libtheora-dev)")
  endif()
  # The demo and the writer are a library of their own, so that tests can read back what they write.
  add_library(radarline_intro_tool STATIC ${CMAKE_SOURCE_DIR}/tools/intro/IntroDemo.cpp
                                          ${CMAKE_SOURCE_DIR}/tools/intro/TheoraWriter.cpp)
  target_include_directories(radarline_intro_tool PUBLIC ${CMAKE_SOURCE_DIR}/tools)
  target_link_libraries(radarline_intro_tool PUBLIC radarline_game radarline_headless radarline_sdl radarline_video
                        PkgConfig::THEORA_ENCODE PRIVATE radarline_warnings)
  add_executable(radarline_make_intro_video ${CMAKE_SOURCE_DIR}/tools/intro/make_intro_video.cpp)
  target_link_libraries(radarline_make_intro_video PRIVATE radarline_intro_tool radarline_warnings)

  set(radarline_intro_clip ${CMAKE_CURRENT_BINARY_DIR}/generated/intro.ogv)
  add_custom_command(
    OUTPUT ${radarline_intro_clip}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/generated
    COMMAND radarline_make_intro_video ${radarline_intro_clip}
    DEPENDS radarline_make_intro_video
    COMMENT "Making the intro video from the game's own rendering")
  # The clip alone, for a build that embeds it elsewhere (tools/web-build.sh).
  add_custom_target(radarline_intro_clip DEPENDS ${radarline_intro_clip})
endif()

set(radarline_intro_cpp ${CMAKE_CURRENT_BINARY_DIR}/generated/EmbeddedIntroVideo.cpp)
add_custom_command(
  OUTPUT ${radarline_intro_cpp}
  COMMAND ${CMAKE_COMMAND} -DINPUT=${radarline_intro_clip} -DOUTPUT=${radarline_intro_cpp} -DSYMBOL=kIntroVideo
          -P ${CMAKE_SOURCE_DIR}/tools/embed.cmake
  DEPENDS ${radarline_intro_clip} ${CMAKE_SOURCE_DIR}/tools/embed.cmake
  COMMENT "Embedding the intro video")

# Gives an app library the decoder and the clip.
function(radarline_add_intro_video target)
  target_sources(${target} PRIVATE ${radarline_intro_cpp})
  target_link_libraries(${target} PUBLIC radarline_video)
  target_compile_definitions(${target} PRIVATE RADARLINE_VIDEO=1)
endfunction()
