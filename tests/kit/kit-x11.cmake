# Tests that need an X server: a test program run once more on an X virtual frame buffer of its
# own (xvfb-run picks a free display), with the xcb platform and only the tests named.
# QV_X11_REQUIRED makes them fail rather than skip when the display or XTest is missing.
find_program(QV_XVFB_RUN xvfb-run)

# qv_x11_test(<name> PROGRAM <test program target> FILTER <GoogleTest filter>)
function(qv_x11_test name)
    cmake_parse_arguments(ARG "" "PROGRAM;FILTER" "" ${ARGN})
    if(NOT QV_XVFB_RUN)
        message(WARNING "xvfb-run not found (scripts/setup.sh installs it): ${name} is not run")
        return()
    endif()
    add_test(NAME ${name}
        COMMAND ${QV_XVFB_RUN} -a -s "-screen 0 1024x768x24"
                $<TARGET_FILE:${ARG_PROGRAM}> --gtest_filter=${ARG_FILTER})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=xcb;QV_X11_REQUIRED=1;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
        TIMEOUT 300)
endfunction()
