# Tests that need an X server: a test program run once more on an X virtual frame buffer of its
# own (xvfb-run picks a free display), with the xcb platform and only the tests named; and once
# more again on other such servers under each of seven window managers (openbox, icewm, xfwm4,
# metacity, fluxbox, KWin and awesome) that the run starts and stops itself, since what a window
# manager does with the windows is what users meet, and no behaviour should hold under one window
# manager only. The servers never reset (see with-window-manager.sh) and have one screen of 1024 x 768.
# QV_X11_REQUIRED makes them fail rather than skip when the display, XTest or (in the second
# run, which sets QV_WINDOW_MANAGER) the window manager is missing.
find_program(QV_XVFB_RUN xvfb-run)
# Cache variables, so that qv_x11_test sees them in the folders that call it: the server's options,
# and the window managers by the names with-window-manager.sh takes (an entry is named after the
# window manager without the "_x11" of KWin's X11 program).
set(QV_X11_SCREEN -s "-screen 0 1024x768x24 -noreset" CACHE INTERNAL "Xvfb's options")
set(QV_X11_WINDOW_MANAGERS openbox icewm xfwm4 metacity fluxbox kwin_x11 awesome CACHE INTERNAL
    "Window managers of the X11 tests")

# qv_x11_test(<name> PROGRAM <test program target> FILTER <GoogleTest filter>): <name> on the
# bare server, <name>_openbox, <name>_icewm, <name>_xfwm4, <name>_metacity, <name>_fluxbox,
# <name>_kwin and <name>_awesome under the window managers.
function(qv_x11_test name)
    cmake_parse_arguments(ARG "" "PROGRAM;FILTER" "" ${ARGN})
    if(NOT QV_XVFB_RUN)
        message(WARNING "xvfb-run not found (scripts/setup.sh installs it): ${name} is not run")
        return()
    endif()
    # Each run looks for a free display from a number of its own: runs started at the same
    # moment would otherwise race for the first free one.
    get_property(first_display GLOBAL PROPERTY QV_X11_NEXT_DISPLAY)
    if(NOT first_display)
        set(first_display 100)
    endif()
    list(LENGTH QV_X11_WINDOW_MANAGERS window_managers)
    math(EXPR next_display "${first_display} + 10 * (${window_managers} + 1)")
    set_property(GLOBAL PROPERTY QV_X11_NEXT_DISPLAY ${next_display})
    set(screen ${QV_X11_SCREEN})
    set(server ${QV_XVFB_RUN} -a -n ${first_display} ${screen})
    set(program $<TARGET_FILE:${ARG_PROGRAM}> --gtest_filter=${ARG_FILTER})
    set(environment "QT_QPA_PLATFORM=xcb;QV_X11_REQUIRED=1" ${QV_TEST_ENVIRONMENT})
    qv_scaled_limit(limit 300)
    add_test(NAME ${name} COMMAND ${server} ${program})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT ${limit})
    set(display ${first_display})
    foreach(window_manager ${QV_X11_WINDOW_MANAGERS})
        math(EXPR display "${display} + 10")
        string(REGEX REPLACE "_x11$" "" entry ${name}_${window_manager})
        find_program(QV_${window_manager} ${window_manager})
        if(NOT QV_${window_manager})
            message(WARNING "${window_manager} not found (scripts/setup.sh installs it): "
                            "${entry} is not run")
            continue()
        endif()
        add_test(NAME ${entry}
            COMMAND ${QV_XVFB_RUN} -a -n ${display} ${screen}
                    ${CMAKE_SOURCE_DIR}/tests/kit/with-window-manager.sh ${window_manager} ${program})
        set_tests_properties(${entry} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT ${limit})
    endforeach()
endfunction()

# The kit's own check: a window manager that goes during a run ends the run at once, with a
# message that names it, long before the program would end (window-manager-killed.sh kills it and
# fails when the run goes on). Its displays are looked for below the entries' own numbers. Its
# limit leaves room for the three starts of 30 s the kit allows a window manager, twice over.
find_program(QV_openbox openbox)
if(QV_XVFB_RUN AND QV_openbox)
    qv_scaled_limit(limit 180)
    add_test(NAME x11_kit_window_manager_gone
        COMMAND ${QV_XVFB_RUN} -a -n 90 ${QV_X11_SCREEN}
                ${CMAKE_CURRENT_SOURCE_DIR}/with-window-manager.sh openbox
                ${CMAKE_CURRENT_SOURCE_DIR}/window-manager-killed.sh)
    set_tests_properties(x11_kit_window_manager_gone PROPERTIES TIMEOUT ${limit}
        PASS_REGULAR_EXPRESSION "openbox was killed by signal 9 during the run")
endif()
