# Compiles cmake/<name>.hpp once, for the targets that name it as PRECOMPILED. CMake's own precompiled
# headers hold the path of their checkout, which would keep ccache from sharing anything between checkouts;
# ours is recognised by a fingerprint of its source instead.
function(cinch_precompiled_header name)
    set(header ${PROJECT_SOURCE_DIR}/cmake/${name}.hpp)
    separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS}")
    get_directory_property(options COMPILE_OPTIONS)
    add_custom_command(OUTPUT ${name}.pch DEPENDS ${header} DEPFILE ${name}.pch.d
        COMMAND ${CMAKE_CXX_COMPILER} ${flags} ${options} ${ARGN} -DFMT_SHARED -std=c++20
                -fpch-instantiate-templates -MD -MF ${name}.pch.d -x c++-header ${header} -o ${name}.pch
        COMMAND sha256sum < ${header} > ${name}.pch.sum)
    add_custom_target(${name} DEPENDS ${name}.pch)
endfunction()

cinch_precompiled_header(precompiled)
cinch_precompiled_header(precompiled_tests -DGTEST_HAS_PTHREAD=1)

# Gives `target` every source file under `folder`, and what all our targets have in common.
function(cinch_fill_target target folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "EXCEPT;PRECOMPILED" "USES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${folder}/*.cpp)
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "^${arg_EXCEPT}/")
    endif()
    if(NOT arg_PRECOMPILED)
        set(arg_PRECOMPILED precompiled)
    endif()
    target_sources(${target} PRIVATE ${sources})
    target_include_directories(${target} PUBLIC src apps tools tests)
    target_link_libraries(${target} PUBLIC ${arg_USES})
    target_compile_options(${target} PRIVATE -include-pch ${arg_PRECOMPILED}.pch)
    add_dependencies(${target} ${arg_PRECOMPILED})
    set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${PROJECT_BINARY_DIR}/${arg_PRECOMPILED}.pch)
endfunction()

function(cinch_library target)
    add_library(${target} STATIC)
    cinch_fill_target(${target} ${ARGN})
endfunction()

function(cinch_program target)
    add_executable(${target})
    cinch_fill_target(${target} ${ARGN})
endfunction()
