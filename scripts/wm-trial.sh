#!/usr/bin/env bash
# The trial a user makes of each Office demo form and of qv61m under a window manager, beside
# another program's window (xmessage). Prints a line a form, a column a step (ok or FAIL):
#   default: focused at start, a click on the other program and back, minimise and restore,
#            Alt+Tab, what the window manager lists, Alt+F4 (wm-trial/plain.sh);
#   --menu:  with a menu open (wm-trial/menus.tsv says how), minimise by the window manager's
#            own button and restore, a click on the other program, Alt+Tab (wm-trial/menu.sh).
# "no form": the program showed no form in 30 s (times QV_TEST_TIME_SCALE); "no menu": the form has none; "no open": the
# menu did not open for that step.
#
#   scripts/wm-trial.sh [--menu] openbox|icewm|xfwm4|metacity|fluxbox|kwin_x11|awesome|jwm|marco
#                       [FORM...]
#   (the 24 demo forms and qv61m by default)
#
# Needs xvfb-run, the window manager (xfwm4, kwin_x11 and awesome with dbus-run-session, marco with
# the schemas of mate-settings-daemon-common), xdotool, wmctrl, xprop, xwininfo and xmessage; runs on a server of its own (display QV_TRIAL_DISPLAY, 170 by default,
# or the next free one) with the programs of build/test (QV_BUILD). Its waits for what must come
# (a window shown, the activation) grow with QV_TEST_TIME_SCALE, as the tests' do.
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${QV_BUILD:-$here/build/test}
if [ "${1:-}" = --menu ]; then
    export QV_TRIAL=menu
    shift
fi

if [ -z "${QV_WINDOW_MANAGER:-}" ]; then
    if [ $# -lt 1 ]; then
        echo "usage: $0 [--menu] openbox|icewm|xfwm4|metacity|fluxbox|kwin_x11|awesome|jwm|marco" \
            "[FORM...]" >&2
        exit 2
    fi
    exec xvfb-run -a -n "${QV_TRIAL_DISPLAY:-170}" -s "-screen 0 1024x768x24 -noreset" \
        "$here/tests/kit/with-window-manager.sh" "$1" "$0" "${@:2}"
fi
source "$here/tests/kit/time-scale.sh"
source "$here/scripts/wm-trial/windows.sh"
source "$here/scripts/wm-trial/input.sh"
# shellcheck source=scripts/wm-trial/plain.sh
source "$here/scripts/wm-trial/${QV_TRIAL:-plain}.sh"

forms=("$@")
if [ ${#forms[@]} -eq 0 ]; then
    mapfile -t forms < <(grep -o '{QStringLiteral("[^"]*"), Create' \
        "$here/tools/office-demo/OfficeDemos.cpp" | sed 's/.*("\(.*\)").*/\1/')
    forms+=(qv61m)
fi

xmessage -geometry 200x150+780+560 "another program" &
other=$!
find_other() {
    other_window=$(wmctrl -lx | awk '$3 ~ /^xmessage\./ { print $1; exit }')
    [ -n "$other_window" ]
}
until_true find_other
# Kept above the forms, where a user's click can reach it: a large form (qv61m's nearly fills the
# screen) would cover it, and openbox does not raise a window for another client's request.
wmctrl -i -r "$other_window" -b add,above

# The form by its title, and the demo's launcher beside it: a window taken before the form has
# its title may be one the program is about to replace.
find_form() {
    window=$(window_titled "$1" "$2")
    launcher=$(window_titled "$1" "Office demo")
    [ -n "$window" ]
}
# Each program runs with folders of its own: qv61m admits one instance a runtime folder and
# would hand the trial to one already running elsewhere.
start_form() {
    local run=(env XDG_CONFIG_HOME="$folder" XDG_RUNTIME_DIR="$folder" QT_QPA_PLATFORM=xcb)
    title=$form
    if [ "$form" = qv61m ]; then
        title="QV61K7u-M Configuration Tool"
        "${run[@]}" "$build/app/qv61m" >/dev/null 2>&1 &
    else
        "${run[@]}" "$build/tools/office-demo/qv61-office-demo" "$form" >/dev/null 2>&1 &
    fi
    pid=$!
    # A loaded machine may take this long to start a program.
    patience=$(scaled_seconds 30) until_true find_form "$pid" "$title"
}
check() { if "$@"; then result+=(ok); else result+=(FAIL); fi; }
print_row() { printf '%-20s' "$1" && printf ' %-9s' "${@:2}" && echo; }

print_row form "${columns[@]}"
for form in "${forms[@]}"; do
    folder=$(mktemp -d)
    result=()
    if start_form; then try_form; else result+=("no form"); fi
    print_row "$form" "${result[@]}"
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    rm -rf "$folder"
done
kill "$other"
