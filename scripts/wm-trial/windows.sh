# shellcheck shell=bash
# What the X server and the window manager say of the windows: sourced by wm-trial.sh.

# Waits up to 5 s times the tests' time scale (or $patience s) by the clock until the command
# succeeds: a loaded machine answers slowly.
default_patience=$(scaled_seconds 5)
until_true() {
    local deadline=$((SECONDS + ${patience:-$default_patience}))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}
# Holds for at least 1 s: what a window manager or the program brings back comes within it.
stays_true() {
    local deadline=$((SECONDS + 1))
    while [ "$SECONDS" -le "$deadline" ]; do
        "$@" || return 1
        sleep 0.1
    done
}

same_window() { [ "$(printf '%d' "$1")" = "$(printf '%d' "$2")" ]; }
# The first id: xfwm4 writes two.
active() { xprop -root _NET_ACTIVE_WINDOW | grep -o '0x[0-9a-f]*' | head -n 1; }
is_active() { same_window "$(active)" "$1"; }
not_active() { ! is_active "$1"; }
is_viewable() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
none_viewable() {
    local window
    for window in "$@"; do ! is_viewable "$window" || return 1; done
}
belongs_to() { xprop -id "$1" _NET_WM_PID 2>/dev/null | grep -q "= $2\$"; }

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
# The program's managed windows as "id<tab>title" lines, and the first whose title starts so.
titled() {
    wmctrl -lp | awk -v pid="$1" -v OFS='\t' \
        '$3 == pid { id = $1; for (i = 1; i <= 4; i++) sub(/^[^ ]+ +/, ""); print id, $0 }'
}
window_titled() {
    titled "$1" | awk -F'\t' -v title="$2" 'index($2, title) == 1 { print $1; exit }'
}

root_children() { xwininfo -root -children | grep -o '^ *0x[0-9a-f]*'; }
# The program's windows on the screen but the launcher's: those the window manager left
# unframed are the root's children, the framed ones are managed.
others_on_screen() {
    local window
    for window in $(root_children) $(managed "$1"); do
        same_window "$window" "${launcher:-0}" && continue
        belongs_to "$window" "$1" && is_viewable "$window" && echo "$window"
    done
}
all_off_screen() { [ -z "$(others_on_screen "$1")" ]; }
is_gone() { ! managed "$2" | grep -q "$(printf '0x%08x' "$1")"; }
# The program's windows on the screen, framed or not (a menu may be either).
shown() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | xargs -r printf '0x%x\n'; }
