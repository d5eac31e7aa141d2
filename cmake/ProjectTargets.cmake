# jv_library(NAME [PUBLIC dep...] [PRIVATE dep...])
# One static library from every .cpp below the calling folder. Includes are rooted at src/.
function(jv_library name)
    cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    jv_target_defaults(${name})
endfunction()

# jv_test(NAME [dep...]): one GoogleTest executable from every .cpp in the calling folder.
function(jv_test name)
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/src" "${PROJECT_SOURCE_DIR}/tests")
    target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
    jv_target_defaults(${name})
    jv_test_label(label)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${label})
    # The test presets give every test an offscreen video driver and a dummy audio driver.
endfunction()

# The label of the tests in the calling folder: its first folder below tests/ ("engine" for
# tests/engine/time), so that `ctest -L engine` runs the engine's guarantees alone.
function(jv_test_label out)
    file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}/tests" "${CMAKE_CURRENT_SOURCE_DIR}")
    string(REGEX REPLACE "/.*" "" top "${relative}")
    set(${out} "${top}" PARENT_SCOPE)
endfunction()

function(jv_target_defaults target)
    jv_warnings(${target})
    if(TARGET jv_precompiled)
        jv_precompiled_header_options(${target})
        target_precompile_headers(${target} REUSE_FROM jv_precompiled)
    endif()
endfunction()

# What a target needs to use the shared header: the definitions it was made with (fmt's, GLM's) and,
# under ccache, the header's use left visible in the preprocessed source so that ccache hashes it.
function(jv_precompiled_header_options target)
    target_link_libraries(${target} PRIVATE fmt::fmt glm::glm)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        # GCC 12 at -O2 reports copies of std::string and std::filesystem::path inlined from the standard
        # library as out of bounds or overflowing; which files it hits depends on inlining, and the shared
        # header shifts it. JV_PRECOMPILED_HEADERS=OFF keeps both warnings.
        target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow)
    endif()
    if(JV_CCACHE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -fpch-preprocess)
    endif()
endfunction()

function(jv_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
    if(JV_WARNINGS_AS_ERRORS)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# One precompiled header for every target: the standard library, GLM and fmt, which nearly every file
# reaches through the engine's headers. Only headers from outside the project go in, so changing a project
# header never rebuilds it. Every target must compile with the same options and definitions for the
# header to be used, which jv_target_defaults and the global definitions of Toolchain.cmake give.
function(jv_add_precompiled_headers)
    set(source "${PROJECT_BINARY_DIR}/jv_precompiled.cpp")
    file(CONFIGURE OUTPUT "${source}" CONTENT "// Compiles the shared precompiled header.\n")
    add_library(jv_precompiled STATIC "${source}")
    jv_warnings(jv_precompiled)
    jv_precompiled_header_options(jv_precompiled)
    target_precompile_headers(jv_precompiled PRIVATE
        <algorithm> <any> <array> <atomic> <chrono> <cmath> <cstdint> <cstdio> <cstdlib> <cstring> <deque>
        <filesystem> <functional> <limits> <map> <memory> <mutex> <optional> <set> <span> <sstream>
        <stdexcept> <string> <string_view> <thread> <tuple> <unordered_map> <unordered_set> <utility>
        <variant> <vector>
        <fmt/format.h>
        <glm/glm.hpp> <glm/gtc/constants.hpp> <glm/gtc/matrix_transform.hpp> <glm/gtc/quaternion.hpp>)
endfunction()

# Adds every immediate sub-folder that has a CMakeLists.txt, in name order.
macro(jv_add_subfolders)
    file(GLOB _children LIST_DIRECTORIES true CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*")
    list(SORT _children)
    foreach(_child IN LISTS _children)
        if(IS_DIRECTORY "${_child}" AND EXISTS "${_child}/CMakeLists.txt")
            add_subdirectory("${_child}")
        endif()
    endforeach()
endmacro()
