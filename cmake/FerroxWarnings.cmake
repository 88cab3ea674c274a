# Compiler settings shared by every Ferrox target.
add_library(ferrox_options INTERFACE)
target_compile_options(ferrox_options INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
    $<$<BOOL:${FERROX_WERROR}>:-Werror>)
# LLVM's linker where it is installed (scripts/setup installs it): a sanitized debug binary
# links in about half the processor time of the default one, and the suite links a dozen.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld FERROX_HAS_LLD)
if(FERROX_HAS_LLD)
    target_link_options(ferrox_options INTERFACE -fuse-ld=lld)
endif()
if(FERROX_SANITIZE)
    target_compile_options(ferrox_options INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(ferrox_options INTERFACE -fsanitize=address,undefined)
endif()

# Unity build: CMake compiles a target's .cpp files in batches, each batch one translation
# unit, so the heavy headers (GoogleTest, the JSON serializer, the standard library) are
# parsed and their templates instantiated once per batch instead of once per file. This is
# what keeps a clean build on a two-core CI machine short. Batches are small so that a change
# to one file recompiles only a few of its neighbours.
#
# In a batch, the files of one target share a scope: two same-named helpers at file scope
# (in an anonymous namespace, or static) in files of the same target collide. The compiler
# then reports a redefinition naming both files ("redefinition of 'MakeWall'"). Fix it by
# giving the helpers names of their own (or putting one file's helpers in a namespace named
# after the file), never by turning the unity build off. Helpers of one name but different
# parameters would overload each other without a word, so name a file's helpers after what
# they do there (WriteTextFile, not WriteFile). Build with -DFERROX_UNITY_BUILD=OFF to check
# that each file includes what it uses.
option(FERROX_UNITY_BUILD "Compile each target's sources in small batches (CMake UNITY_BUILD)" ON)
# Eight files to a batch: a clean build takes about half the compiling of one file at a time
# (most of a test file's cost is GoogleTest and the standard library, paid once per batch),
# while a change to one file recompiles about three files' worth.
set(FERROX_UNITY_BATCH_SIZE 8 CACHE STRING "Source files compiled together in one unity batch")
function(ferrox_unity_build target batch_size)
    if(FERROX_UNITY_BUILD)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE BATCH
                                                   UNITY_BUILD_BATCH_SIZE ${batch_size})
        # g++ takes every file of a batch for a header, and so warns about each coroutine
        # whose frame holds a lambda ("has a field ... whose type has no linkage"); within
        # one .cpp file that is no fault.
        target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    endif()
endfunction()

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
    ferrox_unity_build(${name} ${FERROX_UNITY_BATCH_SIZE})
endfunction()

# The headers every test file uses, precompiled once for the whole suite: the first test
# binary compiles them, every other one reuses that (all test binaries share their flags).
# About an eighth less compiling than parsing them per batch, and no extra cost per binary.
function(ferrox_test_headers target)
    get_property(owner GLOBAL PROPERTY FERROX_TEST_HEADERS_OWNER)
    if(owner)
        target_precompile_headers(${target} REUSE_FROM ${owner})
    else()
        target_precompile_headers(${target} PRIVATE <gmock/gmock.h> <gtest/gtest.h> <functional> <memory>
                                  <string> <vector>)
        set_property(GLOBAL PROPERTY FERROX_TEST_HEADERS_OWNER ${target})
    endif()
endfunction()

# A test binary made of every .cpp below the given folders of tests/, run by ctest in shards.
# A file added to one of the folders is picked up by the next build.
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
    ferrox_unity_build(${name} ${FERROX_UNITY_BATCH_SIZE})
    target_link_libraries(${name} PRIVATE ferrox_test_support ${ARGN} GTest::gmock GTest::gtest_main)
    ferrox_test_headers(${name})
    # A shard per eight files, at most four: starting a sanitized process costs more than
    # most cases, and CI may have only two cores, so a process per case would be slower.
    list(LENGTH sources count)
    math(EXPR shards "(${count} + 7) / 8")
    if(shards GREATER 4)
        set(shards 4)
    endif()
    math(EXPR last "${shards} - 1")
    foreach(index RANGE ${last})
        add_test(NAME ${name}.${index} COMMAND ${name} --gtest_brief=1)
        set_tests_properties(${name}.${index} PROPERTIES ENVIRONMENT
            "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index};ASAN_OPTIONS=detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1")
    endforeach()
endfunction()
