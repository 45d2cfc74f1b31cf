# shellcheck shell=bash disable=SC2154 # other_window and window are set by wm-trial.sh
# What the user does, through xdotool and wmctrl: sourced by wm-trial.sh.

# Alt held while the key goes: a window manager that opens its switch list on Alt+Tab reads
# the release of Alt as the end of the switch.
with_alt() {
    xdotool keydown alt && sleep 0.2 && xdotool key "$1" && sleep 0.2 && xdotool keyup alt
}
activate() { wmctrl -ia "$1" && until_true is_active "$1"; }
# The click goes to the program's own text: on the frame it could hit a window manager's button
# (icewm's window menu, which then holds the keyboard until the next click).
click_on_other() {
    xdotool mousemove --window "$other_window" 100 20 click 1
}
click_other() { click_on_other && until_true is_active "$other_window"; }
other_and_back() { click_other && activate "$window"; }

# A click on the window manager's iconify button of the window's frame, found from the frame's
# right edge: the buttons of the default themes (fluxbox's Debian style, jwm's and marco's too),
# from the right, are close, maximise (when the window may be maximised) and iconify. A window the
# window manager gives no title bar is iconified by the request a taskbar sends; metacity's default
# title bar has only the close button, and its own key for it (Super+H) minimises the active window.
minimise_by_frame() {
    local x y width extents right top button
    eval "$(xwininfo -id "$1" | awk -F: '/Absolute upper-left X/ { print "x=" $2 + 0 }
        /Absolute upper-left Y/ { print "y=" $2 + 0 } /Width/ { print "width=" $2 + 0 }')"
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | grep -o '[0-9, ]*$' | tr -d ,)
    read -r _ right top _ <<<"${extents:-0 0 0 0}"
    if [ "$top" -lt 10 ]; then
        xdotool windowminimize "$1"
        return
    fi
    button=1
    xprop -id "$1" _NET_WM_ALLOWED_ACTIONS | grep -q _MAXIMIZE && button=2
    case "$QV_WINDOW_MANAGER" in
    openbox) xdotool mousemove $((x + width + right - 10 - 16 * button)) $((y - top / 2)) click 1 ;;
    icewm) xdotool mousemove $((x + width + right - 17 - 20 * button)) $((y - top / 2)) click 1 ;;
    xfwm4) xdotool mousemove $((x + width + right - 15 - 23 * button)) $((y - top / 2)) click 1 ;;
    fluxbox) xdotool mousemove $((x + width + right - 10 - 17 * button)) $((y - top / 2)) click 1 ;;
    jwm) xdotool mousemove $((x + width + right - 16 - 24 * button)) $((y - top / 2)) click 1 ;;
    marco) xdotool mousemove $((x + width + right - 14 - 19 * button)) $((y - top / 2)) click 1 ;;
    metacity) xdotool key super+h ;;
    esac
}
