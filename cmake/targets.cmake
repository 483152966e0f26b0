# Compiles cmake/<name>.hpp once, for the targets that name it as PRECOMPILED.
function(cinch_precompiled_header name)
    set(header ${PROJECT_SOURCE_DIR}/cmake/${name}.hpp)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE fmt::fmt ${ARGN})
    target_precompile_headers(${name} PRIVATE ${header})

    # A precompiled header holds the paths of its checkout. So it is never cached itself, and ccache is
    # given a fingerprint of its sources to recognise it by.
    set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "")
    file(SHA256 ${header} fingerprint)
    file(CONFIGURE OUTPUT CMakeFiles/${name}.dir/cmake_pch.hxx.pch.sum CONTENT "${fingerprint}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
endfunction()

cinch_precompiled_header(precompiled)
cinch_precompiled_header(precompiled_tests GTest::gmock)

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
    target_sources(${target} PRIVATE ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
    target_include_directories(${target} PUBLIC src apps tools tests)
    target_link_libraries(${target} PUBLIC ${arg_USES})
    target_precompile_headers(${target} REUSE_FROM ${arg_PRECOMPILED})
endfunction()

function(cinch_library target)
    add_library(${target} STATIC)
    cinch_fill_target(${target} ${ARGN})
endfunction()

function(cinch_program target folder)
    if(EXISTS ${PROJECT_SOURCE_DIR}/${folder})
        add_executable(${target})
        cinch_fill_target(${target} ${folder} ${ARGN})
    endif()
endfunction()
