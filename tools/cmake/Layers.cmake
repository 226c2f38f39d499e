set(COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <deque> <functional> <map> <memory> <optional> <ranges> <span> <stdexcept>
    <string> <unordered_map> <utility> <variant> <vector> <fmt/format.h>)

# add_layer(<name> FOLDERS <folder>... [EXCEPT <pattern>] [ON <layer>...])
#
# A library of all sources in the folders. Its include path holds links to just these folders, so an include that
# points at a layer which it is not built on does not compile.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "EXCEPT" "FOLDERS;ON")
    set(links ${CMAKE_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${links})
    foreach(folder IN LISTS layer_FOLDERS)
        cmake_path(GET folder FILENAME leaf)
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${links}/${leaf} SYMBOLIC)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    if(layer_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${layer_EXCEPT})
    endif()
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${links})
        target_link_libraries(${name} INTERFACE ${layer_ON})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${links})
    target_link_libraries(${name} PUBLIC ${layer_ON})
    target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS})
endfunction()

# add_program(<name> SOURCES <file>... ON <library>...)
function(add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 program "" "" "SOURCES;ON")
    add_executable(${name} ${program_SOURCES})
    target_link_libraries(${name} PRIVATE ${program_ON})
    # Nothing refers to the sanitizer's settings, so they have to be asked for.
    target_link_options(${name} PRIVATE LINKER:--undefined=__lsan_default_suppressions)
    add_dependencies(${name} assets)
endfunction()
