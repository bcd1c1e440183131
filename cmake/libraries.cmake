find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)

# Makes `lib::<name>` from pkg-config modules. Their macros are dropped, because a layer compiled with other
# macros than the precompiled header cannot use it; a source file that needs one defines it.
function(frelto_library name)
  pkg_check_modules(${name} REQUIRED QUIET ${ARGN})
  add_library(lib::${name} INTERFACE IMPORTED GLOBAL)
  target_include_directories(lib::${name} INTERFACE ${${name}_INCLUDE_DIRS})
  target_link_libraries(lib::${name} INTERFACE ${${name}_LINK_LIBRARIES})
endfunction()

frelto_library(bullet bullet-float64)
frelto_library(crypto libcrypto)
frelto_library(curl libcurl)
frelto_library(freetype freetype2)
frelto_library(gles glesv2 egl)
frelto_library(imgui imgui)
# Only engine/video/ includes these, because Debian builds them with parts under the GPL. Their headers alone:
# the engine loads the libraries when it first shows or makes a clip.
frelto_library(avcodec libavformat libavcodec libswscale libswresample libavutil)
add_library(lib::avheaders INTERFACE IMPORTED GLOBAL)
target_include_directories(lib::avheaders INTERFACE ${avcodec_INCLUDE_DIRS})
target_link_libraries(lib::avheaders INTERFACE ${CMAKE_DL_LIBS})
frelto_library(pugixml pugixml)
frelto_library(sdl sdl2)
frelto_library(stb stb)
frelto_library(zip libzip)
