# Declares a target that only precompiles the headers which nearly every source file needs.
function(quendale_precompiled target)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "HEADERS;LINKS")
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${target}.cpp CONTENT "")
    add_library(${target} OBJECT ${PROJECT_BINARY_DIR}/${target}.cpp)
    target_link_libraries(${target} PRIVATE fmt::fmt ${ARG_LINKS})
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional>
        <ranges> <set> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <nlohmann/json.hpp>
        ${ARG_HEADERS})
endfunction()

quendale_precompiled(precompiled)

# Makes the library of one folder, named after it: engine/ui becomes engine_ui.
#
# The library sees its own headers and those of the floors it STANDS_ON, and no others: each floor gets an
# include root that holds nothing but a link to its folder. An include that points up does not compile.
function(quendale_floor folder)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "STANDS_ON;LINKS")
    string(REPLACE "/" "_" target ${folder})
    string(REPLACE "/" "_" below "${ARG_STANDS_ON}")

    set(root ${PROJECT_BINARY_DIR}/include/${target})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${root})
    target_link_libraries(${target} PUBLIC fmt::fmt nlohmann_json::nlohmann_json ${below} PRIVATE ${ARG_LINKS})
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# Makes the program whose main.cpp lies in a floor's folder.
function(quendale_program target folder)
    string(REPLACE "/" "_" floor ${folder})
    add_executable(${target} ${folder}/main.cpp)
    target_link_libraries(${target} PRIVATE ${floor})
    target_precompile_headers(${target} REUSE_FROM precompiled)
    add_dependencies(${target} assets)
endfunction()
