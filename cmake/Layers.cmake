# The standard headers that nearly every source needs, compiled once for all layers.
set(LUMET_STANDARD_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <filesystem> <functional> <map> <memory> <mutex> <optional>
    <source_location> <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Empty.cpp CONTENT "")
add_library(standard-headers OBJECT ${PROJECT_BINARY_DIR}/Empty.cpp)
target_precompile_headers(standard-headers PRIVATE ${LUMET_STANDARD_HEADERS})

# lumet_sources(<variable> <folder>...): every source in and below the folders.
function(lumet_sources variable)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# lumet_layer(<name> FOLDERS <folder>... [ON <lower layer>...] [USES <outside library>...])
function(lumet_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "FOLDERS;ON;USES")
    lumet_sources(sources ${layer_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/Empty.cpp)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${layer_ON} PRIVATE ${layer_USES})
    if(name MATCHES "^platform-")
        # Outside libraries bring compiler flags and macros that must not spread from one source to the next.
        set_target_properties(${name} PROPERTIES UNITY_BUILD OFF)
    else()
        target_precompile_headers(${name} REUSE_FROM standard-headers)
    endif()
endfunction()
