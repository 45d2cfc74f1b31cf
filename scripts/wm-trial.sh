#!/usr/bin/env bash
# The trial a user makes of each Office demo form and of qv61m under a window manager, beside
# another program's window (xmessage): the form is focused at start; a click on the other program
# and back; a minimise by the window manager takes every window of the program off the screen,
# and a restore brings the form back focused; Alt+Tab reaches another window; the window
# manager lists only the program's forms; Alt+F4 closes the form. Prints one line per form.
#
#   scripts/wm-trial.sh openbox|icewm [FORM...]     (all 24 demo forms and qv61m by default)
#
# Needs xvfb-run, the window manager, xdotool, wmctrl, xprop, xwininfo and xmessage; runs on a
# server of its own (display QV_TRIAL_DISPLAY, 170 by default, or the next free one) with the
# programs of build/test (QV_BUILD).
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${QV_BUILD:-$here/build/test}

if [ -z "${QV_WINDOW_MANAGER:-}" ]; then
    [ $# -ge 1 ] || { echo "usage: $0 openbox|icewm [FORM...]" >&2; exit 2; }
    exec xvfb-run -a -n "${QV_TRIAL_DISPLAY:-170}" -s "-screen 0 1024x768x24 -noreset" \
        "$here/tests/kit/with-window-manager.sh" "$1" "$0" "${@:2}"
fi

forms=("$@")
if [ ${#forms[@]} -eq 0 ]; then
    mapfile -t forms < <(grep -o '{QStringLiteral("[^"]*"), Create' \
        "$here/tools/office-demo/OfficeDemos.cpp" | sed 's/.*("\(.*\)").*/\1/')
    forms+=(qv61m)
fi

active() { printf '%d' "$(xprop -root _NET_ACTIVE_WINDOW | grep -o '0x[0-9a-f]*')"; }
is_active() { [ "$(active)" = "$(printf '%d' "$1")" ]; }
not_active() { ! is_active "$1"; }
# Waits up to 5 s until the command succeeds.
until_true() {
    local i
    for i in $(seq 50); do "$@" && return 0; sleep 0.1; done
    return 1
}
# The program's windows the window manager manages, and those it lists (Alt+Tab, taskbar): not
# the utility windows and those that skip the taskbar.
managed() { wmctrl -lp | awk -v pid="$1" '$3 == pid { print $1 }'; }
listed() {
    local window
    for window in $(managed "$1"); do
        xprop -id "$window" _NET_WM_WINDOW_TYPE _NET_WM_STATE |
            grep -q -E '_TYPE_UTILITY|_STATE_SKIP_TASKBAR' || echo "$window"
    done
}
# The program's windows on the screen but the launcher's: those the window manager left
# unframed are the root's children, the framed ones are managed.
others_on_screen() {
    local window
    for window in $(xwininfo -root -children | grep -o '^ *0x[0-9a-f]*') $(managed "$1"); do
        [ "$(printf '%d' "$window")" = "$(printf '%d' "${launcher:-0}")" ] && continue
        if xprop -id "$window" _NET_WM_PID 2>/dev/null | grep -q "= $1\$" &&
            xwininfo -id "$window" 2>/dev/null | grep -q IsViewable; then
            echo "$window"
        fi
    done
}
all_off_screen() { [ -z "$(others_on_screen "$1")" ]; }
is_gone() { ! managed "$2" | grep -q "$(printf '0x%08x' "$1")"; }
# Alt held while the key goes: a window manager that opens its switch list on Alt+Tab reads
# the release of Alt as the end of the switch.
with_alt() {
    xdotool keydown alt && sleep 0.2 && xdotool key "$1" && sleep 0.2 && xdotool keyup alt
}
other_and_back() {
    # Raised first: a large form may cover it. The click goes to the program's own text: on the
    # frame it could hit a window manager's button (icewm's window menu, which then holds the
    # keyboard until the next click).
    xdotool windowraise "$other_window" mousemove --window "$other_window" 100 20 click 1 &&
        until_true is_active "$other_window" &&
        wmctrl -ia "$window" && until_true is_active "$window"
}

xmessage -geometry 200x150+780+560 "another program" &
other=$!
find_other() {
    other_window=$(wmctrl -lx | awk '$3 ~ /^xmessage\./ { print $1; exit }')
    [ -n "$other_window" ]
}
until_true find_other
# The program's managed windows as "id<tab>title" lines.
titled() {
    wmctrl -lp | awk -v pid="$1" -v OFS='\t' \
        '$3 == pid { id = $1; for (i = 1; i <= 4; i++) sub(/^[^ ]+ +/, ""); print id, $0 }'
}
window_titled() { titled "$1" | awk -F'\t' -v title="$2" 'index($2, title) == 1 { print $1; exit }'; }
# The form by its title, and the demo's launcher beside it: a window taken before the form has
# its title may be one the program is about to replace.
find_form() {
    window=$(window_titled "$1" "$2")
    launcher=$(window_titled "$1" "Office demo")
    [ -n "$window" ]
}

printf '%-20s %-7s %-9s %-8s %-9s %-8s %-7s %-7s\n' form start other+back minimise restore \
    alt+tab listed alt+f4
for form in "${forms[@]}"; do
    config=$(mktemp -d)
    title=$form
    if [ "$form" = qv61m ]; then
        title="QV61K7u-M Configuration Tool"
        XDG_CONFIG_HOME=$config QT_QPA_PLATFORM=xcb "$build/app/qv61m" >/dev/null 2>&1 &
    else
        XDG_CONFIG_HOME=$config QT_QPA_PLATFORM=xcb \
            "$build/tools/office-demo/qv61-office-demo" "$form" >/dev/null 2>&1 &
    fi
    pid=$!
    until_true find_form "$pid" "$title"
    result=()
    check() { if "$@"; then result+=(ok); else result+=(FAIL); fi; }
    check until_true is_active "$window"
    find_form "$pid" "$title"
    check other_and_back
    xdotool windowminimize "$window"
    check until_true all_off_screen "$pid"
    wmctrl -ia "$window"
    check until_true is_active "$window"
    with_alt Tab
    check until_true not_active "$window"
    check test "$(listed $pid | grep -c .)" -le 2
    wmctrl -ia "$window"
    until_true is_active "$window"
    with_alt F4
    check until_true is_gone "$window" "$pid"
    printf '%-20s %-7s %-9s %-8s %-9s %-8s %-7s %-7s\n' "$form" "${result[@]}"
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    rm -rf "$config"
done
kill "$other"
