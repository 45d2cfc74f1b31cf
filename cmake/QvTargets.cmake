# Shared target helpers: warnings, sanitizers and one precompiled Qt header for every target.

add_compile_options(-Wall -Wextra -Wno-unused-parameter)
if(QV_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
elseif(QV_TSAN)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()

# The precompiled header is built once and reused by every target (same flags everywhere).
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

# qv_test(<name> SOURCES ... DEPS ...): a GoogleTest program run headless by CTest.
function(qv_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE qv_test_kit ${ARG_DEPS})
    qv_use_pch(${name})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
        TIMEOUT 600)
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

# qv_folder_test(<name> DEPS ...): the same for a folder of tests.
function(qv_folder_test name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(sources)
        qv_test(${name} SOURCES ${sources} DEPS ${ARG_DEPS})
    endif()
endfunction()
