if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    # GCC 12 frees a capturing lambda twice when it is a temporary inside co_await.
    message(FATAL_ERROR "Cinch needs Clang 19 or later. Configure with: cmake --preset release")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
add_compile_options(-pthread -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers -Xclang -fno-pch-timestamp)
# Lets a running program name the functions of a stack trace.
add_link_options(-rdynamic)

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let every checkout on a machine share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
