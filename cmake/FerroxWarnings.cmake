# Compiler settings shared by every Ferrox target.
add_library(ferrox_options INTERFACE)
target_compile_options(ferrox_options INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
    $<$<BOOL:${FERROX_WERROR}>:-Werror>)
if(FERROX_SANITIZE)
    target_compile_options(ferrox_options INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(ferrox_options INTERFACE -fsanitize=address,undefined)
endif()

# A library made of every .cpp below the given folders of src/; headers are found from src/.
function(ferrox_library name)
    set(sources "")
    foreach(dir IN LISTS ARGN)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp")
        list(APPEND sources ${found})
    endforeach()
    if(NOT sources)
        # A library whose code is all in headers still needs one object to be a static library.
        set(placeholder "${CMAKE_CURRENT_BINARY_DIR}/${name}_placeholder.cpp")
        file(WRITE "${placeholder}" "// generated: ${name} has no source files yet\n")
        set(sources "${placeholder}")
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ferrox_options)
endfunction()

# A test binary made of every .cpp below the given folders of tests/, run by ctest in shards.
function(ferrox_tests name dirs)
    set(sources "")
    foreach(dir IN LISTS dirs)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp")
        list(APPEND sources ${found})
    endforeach()
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ferrox_test_support ${ARGN} GTest::gmock GTest::gtest_main)
    # GoogleMock, GoogleTest and the common standard headers, parsed once per binary
    # instead of once per test file: about an eighth less compiling for the suite.
    target_precompile_headers(${name} PRIVATE <gmock/gmock.h> <gtest/gtest.h> <functional> <memory> <string>
                              <vector>)
    # A few shards per binary rather than a process per case: starting a sanitized
    # process costs more than most cases, and CI may have only two cores.
    set(shards 4)
    math(EXPR last "${shards} - 1")
    foreach(index RANGE ${last})
        add_test(NAME ${name}.${index} COMMAND ${name} --gtest_brief=1)
        set_tests_properties(${name}.${index} PROPERTIES ENVIRONMENT
            "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index};ASAN_OPTIONS=detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1")
    endforeach()
endfunction()
