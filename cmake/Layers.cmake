# Lets a target, and whatever links it, include "<folder>/...". The checkout's root is on no include
# path: each layer exposes only a link to its own folder, so an include against the layering does not build.
function(expose_folder target folder)
    set(root ${PROJECT_BINARY_DIR}/include/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

function(precompile_standard_headers target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <cmath> <coroutine> <deque> <functional> <map> <memory> <mutex> <optional> <span> <string>
        <unordered_map> <variant> <vector> <glm/glm.hpp> ${ARGN})
endfunction()

# add_layer(<target> [EXCLUDE <regex>]) makes a library of every source below the current folder.
function(add_layer target)
    cmake_parse_arguments(LAYER "" "EXCLUDE" "" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    if(LAYER_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${LAYER_EXCLUDE})
    endif()
    add_library(${target} STATIC ${sources})
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "/.*" "" folder ${folder})
    expose_folder(${target} ${folder})
    precompile_standard_headers(${target})
    # Components and screens register themselves by name, so the linker must keep files that nothing calls.
    target_link_options(${target} INTERFACE
        "SHELL:-Wl,--whole-archive $<TARGET_FILE:${target}> -Wl,--no-whole-archive")
endfunction()

# The programs find their assets beside themselves: a link to the checkout's, and those that the build generates.
set(GENERATED_ASSETS ${PROJECT_BINARY_DIR}/generated-assets)
file(MAKE_DIRECTORY ${GENERATED_ASSETS})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/assets SYMBOLIC)
