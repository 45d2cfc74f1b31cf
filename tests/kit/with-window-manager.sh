#!/usr/bin/env bash
# Runs a test program under a window manager (openbox, icewm, xfwm4, metacity, fluxbox or kwin_x11,
# KWin's X11 program) on the X server of the run (xvfb-run starts this script on a server of its own): starts the window manager,
# waits until it has taken the screen, runs the program with QV_WINDOW_MANAGER naming the window
# manager (and QV_WINDOW_MANAGER_PID its process), then stops the window manager by its process
# id. The program's exit status is the script's. A window manager that ends during the run (a
# crash) ends the run at once with a message that names it: every case after it would only fail,
# one wait after another, into the run's limit.
# The server must be started with -noreset: otherwise each short-lived xprop that leaves while
# the window manager is still connecting resets the server and drops the window manager.
set -uo pipefail
source "$(dirname "$0")/time-scale.sh"
if [ $# -lt 2 ]; then
    echo "usage: $0 openbox|icewm|xfwm4|metacity|fluxbox|kwin_x11 PROGRAM [ARGUMENTS...]" >&2
    exit 2
fi
window_manager=$1
shift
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
*)
    echo "unknown window manager: $window_manager" \
        "(openbox, icewm, xfwm4, metacity, fluxbox or kwin_x11)" >&2
    exit 2
    ;;
esac
if ! command -v "$window_manager" >/dev/null || ! command -v "${start[0]}" >/dev/null ||
    ! command -v xprop >/dev/null; then
    echo "$window_manager, ${start[0]} and xprop are needed (scripts/setup.sh installs them)" >&2
    exit 1
fi

# The window manager keeps its settings and session files in a folder of the run.
wm_home=$(mktemp -d)
# fluxbox's style sets a wallpaper through fbsetbg, which finds no program to set one with here
# and says so in two xmessage windows of its own, which join Alt+Tab: the overlay keeps the
# style's background off.
if [ "$window_manager" = fluxbox ]; then
    mkdir -p "$wm_home/.fluxbox" && echo "background: none" >"$wm_home/.fluxbox/overlay"
fi
wm_pid=
program_pid=
# Asks a process and its children to end, and kills what is left after a grace period: fluxbox
# was seen stuck with SIGTERM blocked once its program had ended, which would hold the run until
# CTest's limit.
end_process() {
    local pid=$1
    pkill -P "$pid" 2>/dev/null
    kill "$pid" 2>/dev/null
    local deadline=$((SECONDS + $(scaled_seconds 5)))
    while kill -0 "$pid" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do
        sleep 0.1
    done
    pkill -KILL -P "$pid" 2>/dev/null
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}
stop_processes() {
    if [ -n "$program_pid" ]; then
        kill "$program_pid" 2>/dev/null
        wait "$program_pid" 2>/dev/null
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

# A window manager that has taken the screen names its check window on the root window.
managing() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"
}
# One that ends before it took the screen is started again, a few times: xfwm4 was once seen
# unable to open the display of a server that had just started, which is no fault of the program
# under test. A loaded machine stretches the start: the limit follows the tests' time scale.
start_window_manager
attempts=1
deadline=$((SECONDS + $(scaled_seconds 30)))
until managing; do
    if ! kill -0 "$wm_pid" 2>/dev/null && [ "$attempts" -lt 3 ] && [ "$SECONDS" -lt "$deadline" ]; then
        wait "$wm_pid" 2>/dev/null
        sleep 0.5
        start_window_manager
        attempts=$((attempts + 1))
    elif ! kill -0 "$wm_pid" 2>/dev/null || [ "$SECONDS" -ge "$deadline" ]; then
        echo "$window_manager did not take the screen ($attempts attempts):" >&2
        cat "$wm_home/log" >&2
        exit 1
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
