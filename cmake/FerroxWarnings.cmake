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

# A module of the game: every .cpp below its folder, headers found from src/.
function(ferrox_module name dir)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ferrox_options)
endfunction()

# The tests of one module: every .cpp below tests/<dir>, one binary, each case a ctest test.
function(ferrox_tests name dir)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp")
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ferrox_test_support ${ARGN} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1")
endfunction()
