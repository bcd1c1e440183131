# What every source file is compiled with, and the precompiled header that they share.
add_library(frelto_common INTERFACE)
target_include_directories(frelto_common INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_definitions(frelto_common INTERFACE GLM_FORCE_CTOR_INIT)
target_link_libraries(frelto_common INTERFACE fmt::fmt glm::glm Threads::Threads)

set(FRELTO_PRECOMPILED
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
    <mutex> <optional> <set> <span> <string> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# frelto_layer(<folder> [USES <libraries>...]) makes the library `frelto_<folder>` on top of the layers before it.
function(frelto_layer folder)
  cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
  string(MAKE_C_IDENTIFIER frelto_${folder} target)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  set(FRELTO_LAYERS ${FRELTO_LAYERS} ${folder})

  string(JOIN "|" allowed ${FRELTO_LAYERS})
  set(check ${PROJECT_SOURCE_DIR}/cmake/check_includes.sh)
  add_custom_command(
    OUTPUT ${target}.checked
    COMMAND ${check} ${PROJECT_SOURCE_DIR}/${folder} "${allowed}"
    COMMAND ${CMAKE_COMMAND} -E touch ${target}.checked
    DEPENDS ${files} ${check}
    COMMENT "Checking the includes of ${folder}/"
    VERBATIM)

  list(FILTER files EXCLUDE REGEX "/main\\.cpp$")
  add_library(${target} STATIC ${files} ${target}.checked)
  target_link_libraries(${target} PUBLIC frelto_common ${FRELTO_TOP_LAYER} PRIVATE ${ARG_USES})
  if(FRELTO_TOP_LAYER)
    target_precompile_headers(${target} REUSE_FROM frelto_engine)
  else()
    target_precompile_headers(${target} PRIVATE ${FRELTO_PRECOMPILED})
  endif()

  set(FRELTO_LAYERS ${FRELTO_LAYERS} PARENT_SCOPE)
  set(FRELTO_TOP_LAYER ${target} PARENT_SCOPE)
endfunction()

# frelto_program(<name> <source patterns>...) makes a program over all the layers. `programs` builds them all.
add_custom_target(programs)
function(frelto_program name)
  file(GLOB sources CONFIGURE_DEPENDS ${ARGN})
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE frelto_app)
  target_precompile_headers(${name} REUSE_FROM frelto_engine)
  add_dependencies(programs ${name})
endfunction()
