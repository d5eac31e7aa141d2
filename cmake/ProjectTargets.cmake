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
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
    # The test presets give every test an offscreen video driver and a dummy audio driver.
endfunction()

function(jv_target_defaults target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
    if(JV_WARNINGS_AS_ERRORS)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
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
