#!/usr/bin/env bash
# Runs a test program under a window manager (openbox, icewm, xfwm4, metacity, fluxbox, kwin_x11,
# KWin's X11 program, or awesome, which the X11 entries run; jwm and marco too, for the trial and
# the monkey)
# on the X server of the run (xvfb-run starts this script on a server of its own): starts the
# window manager, waits until it has taken the screen, runs the program with QV_WINDOW_MANAGER
# naming the window manager (and QV_WINDOW_MANAGER_PID its process), then stops the window manager
# by its process id. The program's exit status is the script's. A window manager that ends during
# the run (a crash) ends the run at once with a message that names it: every case after it would
# only fail, one wait after another, into the run's limit.
# The server must be started with -noreset: otherwise each short-lived xprop that leaves while
# the window manager is still connecting resets the server and drops the window manager.
set -uo pipefail
source "$(dirname "$0")/time-scale.sh"
source "$(dirname "$0")/end-process.sh"
if [ $# -lt 2 ]; then
    echo "usage: $0 openbox|icewm|xfwm4|metacity|fluxbox|kwin_x11|awesome|jwm|marco" \
        "PROGRAM [ARGUMENTS...]" >&2
    exit 2
fi
window_manager=$1
shift
# The window manager keeps its settings and session files in a folder of the run.
wm_home=$(mktemp -d)
trap 'rm -rf "$wm_home"' EXIT
case "$window_manager" in
openbox) start=(openbox --sm-disable) ;;
icewm) start=(icewm) ;;
# xfwm4 ends without a session bus: it gets one of its own, which ends with it.
xfwm4) start=(dbus-run-session -- env NO_AT_BRIDGE=1 xfwm4 --compositor=off --sm-client-disable) ;;
metacity) start=(metacity --sm-disable --replace) ;;
fluxbox) start=(fluxbox) ;;
# KWin too wants a session bus, composites nothing (as the others here do not), and runs on the
# run's X server whatever Qt platform the caller's environment names.
kwin_x11) start=(dbus-run-session -- env KWIN_COMPOSE=N QT_QPA_PLATFORM=xcb kwin_x11 --replace) ;;
# awesome with Debian's settings as the kit copies them (below), on a session bus of its own as
# xfwm4 (it would start one through dbus-launch otherwise).
awesome) start=(dbus-run-session -- awesome --config "$wm_home/rc.lua") ;;
# jwm reads its settings from the home below; marco reads the mouse settings' schema, which only
# mate-settings-daemon-common installs, and aborts without it.
jwm) start=(jwm) ;;
marco) start=(marco --sm-disable --replace) ;;
*)
    echo "unknown window manager: $window_manager" \
        "(openbox, icewm, xfwm4, metacity, fluxbox, kwin_x11, awesome, jwm or marco)" >&2
    exit 2
    ;;
esac
if ! command -v "$window_manager" >/dev/null || ! command -v "${start[0]}" >/dev/null ||
    ! command -v xprop >/dev/null; then
    case "$window_manager" in
    jwm | marco) echo "$window_manager and xprop are needed (apt-get install $window_manager)" >&2 ;;
    *) echo "$window_manager, ${start[0]} and xprop are needed (scripts/setup.sh installs them)" >&2 ;;
    esac
    exit 1
fi
marco_schema=/usr/share/glib-2.0/schemas/org.mate.peripherals-mouse.gschema.xml
if [ "$window_manager" = marco ] && [ ! -f "$marco_schema" ]; then
    echo "marco needs the schemas of mate-settings-daemon-common" \
        "(apt-get install mate-settings-daemon-common)" >&2
    exit 1
fi

# fluxbox's style sets a wallpaper through fbsetbg, which finds no program to set one with here
# and says so in two xmessage windows of its own, which join Alt+Tab: the overlay keeps the
# style's background off.
if [ "$window_manager" = fluxbox ]; then
    mkdir -p "$wm_home/.fluxbox" && echo "background: none" >"$wm_home/.fluxbox/overlay"
fi
# jwm's own settings but the clock its tray swallows: a program of its own (xclock) it would
# start with a window in the tray.
if [ "$window_manager" = jwm ]; then
    sed '/<Swallow/d' /etc/jwm/system.jwmrc >"$wm_home/.jwmrc"
fi
# awesome's settings: Debian's own (focus follows the pointer, title bars, the floating layout)
# without what starts programs (the menus of installed programs, the keys that run a terminal, a
# prompt or the menu bar), and an Alt+Tab and an Alt+F4 of the kit's, which awesome has none of:
# Alt+Tab goes back to the window focused before, as Debian's Mod4+Tab, among those that take the
# focus; Alt+F4 closes the focused window, as Debian's Mod4+Shift+C.
if [ "$window_manager" = awesome ]; then
    sed -e '/require("debian.menu")/d' \
        -e 's/^local has_fdo, freedesktop = .*/local has_fdo = false/' \
        -e '/{ "Debian", debian.menu.Debian_menu.Debian },/d' \
        -e '/^ *menu_terminal,$/d' \
        -e '/awful.spawn(terminal)/,+1d' \
        -e '/mypromptbox:run()/,+1d' \
        -e 's/^\( *\)awful.key({ modkey }, "p", function() menubar.show() end,/\1awful.key({ "Mod1" }, "Tab", function()\
\1    local c = awful.client.focus.history.get(awful.screen.focused(), 1, awful.client.focus.filter)\
\1    if c then c:emit_signal("request::activate", "alt_tab", {raise = true}) end\
\1end,/' \
        -e 's/{description = "show the menubar", group = "launcher"}/{description = "go back", group = "client"}/' \
        -e 's/^clientkeys = gears.table.join($/&\
    awful.key({ "Mod1" }, "F4", function (c) c:kill() end, {description = "close", group = "client"}),/' \
        /etc/xdg/awesome/rc.lua >"$wm_home/rc.lua"
fi
wm_pid=
program_pid=
stop_processes() {
    # The program's children go with it: one left running (a script's sleep) would hold the run's
    # output open, and CTest waits for that.
    if [ -n "$program_pid" ]; then
        end_process "$program_pid"
    fi
    if [ -n "$wm_pid" ]; then
        # A window manager started through another program (a session bus's) is its child.
        end_process "$wm_pid"
    fi
    rm -rf "$wm_home"
}
trap stop_processes EXIT
# Stopped from outside (CTest's limit, Ctrl+C): the program, which runs in the background, goes
# too.
trap 'exit 143' TERM
trap 'exit 130' INT

start_window_manager() {
    HOME="$wm_home" XDG_CONFIG_HOME="$wm_home/config" XDG_CACHE_HOME="$wm_home/cache" \
        "${start[@]}" >>"$wm_home/log" 2>&1 &
    wm_pid=$!
}

# A window manager that has taken the screen names its check window on the root window, and the
# check window names itself: a name left on the root by a start that was stopped names a window
# that is gone.
managing() {
    local check
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -o '0x[0-9a-f]*$') &&
        xprop -id "$check" _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"
}
# What the processes of a start that is stopped for taking too long, and their threads, wait on,
# for its log.
describe_processes() {
    local pid
    for pid in "$@"; do
        ps -o pid=,stat=,etime=,args= -p "$pid" 2>/dev/null
        ps -L -o tid=,stat=,wchan:32=,comm= -p "$pid" 2>/dev/null | sed 's/^/    thread /'
        # shellcheck disable=SC2046 # one process id a word
        describe_processes $(pgrep -P "$pid")
    done
}
# A start that ends before it took the screen, or takes none within its share of the limit, is
# stopped and made again, up to three starts: xfwm4 was once seen unable to open the display of a
# server that had just started, and KWin, whose start takes about a second alone, once took no
# screen in 30 s; neither is a fault of the program under test. A loaded machine stretches a start
# (KWin's took 12-18 s, four at a time beside a load of 20): the share, 30 s, follows the tests'
# time scale.
starts=3
share=$(scaled_seconds 30)
start_window_manager
attempts=1
deadline=$((SECONDS + share))
until managing; do
    if ! kill -0 "$wm_pid" 2>/dev/null || [ "$SECONDS" -ge "$deadline" ]; then
        if kill -0 "$wm_pid" 2>/dev/null; then
            echo "start $attempts took no screen in $share s; its processes:" >>"$wm_home/log"
            describe_processes "$wm_pid" >>"$wm_home/log"
        fi
        end_process "$wm_pid"
        if [ "$attempts" -ge "$starts" ]; then
            wm_pid=
            echo "$window_manager did not take the screen ($attempts attempts):" >&2
            cat "$wm_home/log" >&2
            exit 1
        fi
        sleep 0.5
        start_window_manager
        attempts=$((attempts + 1))
        deadline=$((SECONDS + share))
    fi
    sleep 0.05
done

QV_WINDOW_MANAGER=$window_manager QV_WINDOW_MANAGER_PID=$wm_pid "$@" &
program_pid=$!
# Watched by polling: a process that ended before a wait began is no job to "wait -n" any more.
while kill -0 "$program_pid" 2>/dev/null; do
    if ! kill -0 "$wm_pid" 2>/dev/null; then
        wait "$wm_pid"
        status=$?
        wm_pid=
        if [ "$status" -gt 128 ]; then
            how="was killed by signal $((status - 128))"
        else
            how="exited with status $status"
        fi
        echo "$window_manager $how during the run: the run stops here" >&2
        cat "$wm_home/log" >&2
        exit 1
    fi
    sleep 0.1
done
wait "$program_pid"
status=$?
program_pid=
exit "$status"
