# shellcheck shell=bash disable=SC2034,SC2154 # wm-trial.sh reads columns, sets pid, window
# The trial of the program's windows: focused at start; a click on the other program and back;
# a minimise by the window manager takes every window of the program off the screen, and a
# restore brings the form back focused; Alt+Tab reaches another window; the window manager
# lists only the program's forms; Alt+F4 closes the form. Sourced by wm-trial.sh.
columns=(start other+back minimise restore alt+tab listed alt+f4)

try_form() {
    check until_true is_active "$window"
    check other_and_back
    xdotool windowminimize "$window"
    check until_true all_off_screen "$pid"
    wmctrl -ia "$window"
    check until_true is_active "$window"
    with_alt Tab
    check until_true not_active "$window"
    check test "$(listed "$pid" | grep -c .)" -le 2
    activate "$window"
    with_alt F4
    check until_true is_gone "$window" "$pid"
}
