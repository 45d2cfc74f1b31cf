# Shared target helpers: warnings, sanitizers, build-time settings and one precompiled Qt
# header for every target.

add_compile_options(-Wall -Wextra -Wno-unused-parameter)
# The compiler's assembly goes through pipes, not /tmp: with debug information one batch
# writes tens of megabytes there, and a small disk fills.
add_compile_options(-pipe)
if(QV_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                        -fno-omit-frame-pointer)
    # Line tables are all a sanitizer's report needs; full debug information made the test
    # build several times larger on disk. -DQV_SANITIZE_DEBUG_INFO=-g2 for a debugging session.
    set(QV_SANITIZE_DEBUG_INFO "-g1" CACHE STRING "Debug information of the sanitized build")
    add_compile_options(${QV_SANITIZE_DEBUG_INFO})
    add_link_options(-fsanitize=address,undefined)
elseif(QV_TSAN)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()

# Unity builds: each target compiles its sources in batches, so that the headers are parsed
# once per batch rather than once per file. File-local names must therefore be unique within
# a target (see docs/development.md).
option(QV_UNITY "Compile each target's sources in batches (unity build)" ON)
set(QV_UNITY_BATCH 16 CACHE STRING "Sources per unity batch")
set(CMAKE_UNITY_BUILD ${QV_UNITY})
set(CMAKE_UNITY_BUILD_BATCH_SIZE ${QV_UNITY_BATCH})
if(QV_UNITY)
    # A test fixture in an anonymous namespace is fine in its own file; in a batch it is
    # "included" and GCC would warn about every test derived from it.
    add_compile_options(-Wno-subobject-linkage)
endif()

# A library's objects do not wait for the libraries it links: only programs need those.
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

# lld links the sanitized programs several times faster; the default linker where it is absent.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld QV_HAVE_LLD)
if(QV_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
endif()

# The precompiled header is built once and reused by every target (same flags everywhere).
# Loading it costs about half of parsing its headers, so a bigger one does not pay: a second
# one with GoogleTest for the tests measured slower than parsing GoogleTest once per batch.
add_library(qv_pch STATIC ${CMAKE_SOURCE_DIR}/cmake/pch_anchor.cpp)
target_link_libraries(qv_pch PUBLIC Qt6::Widgets)
target_precompile_headers(qv_pch PRIVATE ${CMAKE_SOURCE_DIR}/cmake/qt_pch.h)

function(qv_use_pch target)
    target_precompile_headers(${target} REUSE_FROM qv_pch)
endfunction()

# qv_library(<name> SOURCES ... DEPS ...): a static library of one folder.
function(qv_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC Qt6::Widgets ${ARG_DEPS})
    qv_use_pch(${name})
endfunction()

# Every real-time limit of the tests comes from one scale: CTest's limit of each test program
# (below) and the waits of the tests themselves (tests/kit/TestLimits.h, which reads it from the
# environment each test gets). A slow or loaded machine sets it higher; the limits hold at twice
# the load of a CI run with the default.
set(QV_TEST_TIME_SCALE 1 CACHE STRING "Factor on every real-time limit of the tests")
if(NOT QV_TEST_TIME_SCALE MATCHES "^[0-9]+(\\.[0-9]+)?$" OR QV_TEST_TIME_SCALE MATCHES "^[0.]+$")
    message(FATAL_ERROR "QV_TEST_TIME_SCALE must be a positive number: ${QV_TEST_TIME_SCALE}")
endif()
set(QV_TEST_ENVIRONMENT
    "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
    "QV_TEST_TIME_SCALE=${QV_TEST_TIME_SCALE}")

# qv_scaled_limit(<variable> <seconds>): a CTest limit of <seconds> times the scale.
function(qv_scaled_limit variable seconds)
    # CMake's math has integers only: scale by thousandths.
    string(REGEX MATCH "^([0-9]+)(\\.([0-9]*))?$" _ "${QV_TEST_TIME_SCALE}")
    set(whole ${CMAKE_MATCH_1})
    string(SUBSTRING "${CMAKE_MATCH_3}000" 0 3 fraction)
    math(EXPR limit "(${seconds} * (${whole} * 1000 + ${fraction}) + 999) / 1000")
    set(${variable} ${limit} PARENT_SCOPE)
endfunction()

# qv_test(<name> SOURCES ... DEPS ... [SHARDS n]): a GoogleTest program run headless by CTest,
# as n tests that each run a share of its cases (<name>_1_of_n ...) where one run would take
# too long for its limit.
function(qv_test name)
    cmake_parse_arguments(ARG "" "SHARDS" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE qv_test_kit ${ARG_DEPS})
    qv_use_pch(${name})
    qv_scaled_limit(limit 600)
    set(environment "QT_QPA_PLATFORM=offscreen" ${QV_TEST_ENVIRONMENT})
    if(NOT ARG_SHARDS OR ARG_SHARDS EQUAL 1)
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT ${limit})
        return()
    endif()
    math(EXPR last "${ARG_SHARDS} - 1")
    foreach(index RANGE ${last})
        math(EXPR number "${index} + 1")
        set(shard ${name}_${number}_of_${ARG_SHARDS})
        add_test(NAME ${shard} COMMAND ${name})
        set_tests_properties(${shard} PROPERTIES
            ENVIRONMENT "${environment};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${index}"
            TIMEOUT ${limit})
    endforeach()
endfunction()

# qv_folder_library(<name> DEPS ...): a library of every .cpp in the current folder, for folders
# that several people fill at once. Does nothing until the folder has a source file.
function(qv_folder_library name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(sources)
        qv_library(${name} SOURCES ${sources} DEPS ${ARG_DEPS})
    endif()
endfunction()

# qv_folder_test(<name> DEPS ... [SHARDS n]): the same for a folder of tests.
function(qv_folder_test name)
    cmake_parse_arguments(ARG "" "SHARDS" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(sources)
        qv_test(${name} SOURCES ${sources} DEPS ${ARG_DEPS} SHARDS ${ARG_SHARDS})
    endif()
endfunction()
