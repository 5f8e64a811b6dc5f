set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
# Unoptimized, because optimizing instrumented code takes far longer than running the tests does.
set(CMAKE_CXX_FLAGS_SANITIZED "-O0 -g1 -D_GLIBCXX_ASSERTIONS")
# Fuzzing runs the same few paths millions of times, so there optimizing pays.
set(CMAKE_CXX_FLAGS_FUZZ "-O1 -g1 -D_GLIBCXX_ASSERTIONS")
set(CMAKE_C_FLAGS_FUZZ "-O1 -g1")

# Programs and the libraries they load at run time share one folder.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -fPIC -ffunction-sections -fdata-sections)
add_link_options(-Wl,--as-needed,--gc-sections)

# Most of the compiler's time goes into templates that every source instantiates anew, so sources are compiled in
# batches. File-local names must therefore differ within a library.
option(CMAKE_UNITY_BUILD "Compile several sources at a time" ON)
set(CMAKE_UNITY_BUILD_BATCH_SIZE 12 CACHE STRING "How many sources are compiled at a time")
if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-subobject-linkage>) # It takes a batch's sources for headers.
endif()

# GCC 12 reports bounds and overflow faults inside inlined standard-library string and vector code that cannot occur
# (its bugs 105329, 105651 and 106199); later versions no longer do.
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options(-Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread -Wno-restrict)
endif()

if(LUMET_SANITIZERS)
    add_compile_options(-fsanitize=${LUMET_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${LUMET_SANITIZERS})
    if(LUMET_SANITIZERS MATCHES thread)
        add_library(sanitizer-defaults OBJECT ${CMAKE_CURRENT_LIST_DIR}/SanitizerDefaults.c)
        link_libraries(sanitizer-defaults)
    endif()
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Failure messages name their source file; neither they nor the compiler cache should see where the tree lies.
file(RELATIVE_PATH source_from_build ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR})
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/= -fmacro-prefix-map=${source_from_build}=)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
