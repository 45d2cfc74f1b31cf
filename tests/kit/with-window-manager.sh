#!/usr/bin/env bash
# Runs a test program under a window manager on the X server of the run (xvfb-run starts this
# script on a server of its own): starts openbox, waits until it has taken the screen, runs the
# program, then stops openbox by its process id. The program's exit status is the script's.
set -uo pipefail
if [ $# -eq 0 ]; then
    echo "usage: $0 PROGRAM [ARGUMENTS...]" >&2
    exit 2
fi
if ! command -v openbox >/dev/null || ! command -v xprop >/dev/null; then
    echo "openbox and xprop are needed (scripts/setup.sh installs them)" >&2
    exit 1
fi

# The window manager keeps its settings and session files in a folder of the run.
wm_home=$(mktemp -d)
openbox_pid=
stop_window_manager() {
    if [ -n "$openbox_pid" ]; then
        kill "$openbox_pid" 2>/dev/null
        wait "$openbox_pid" 2>/dev/null
    fi
    rm -rf "$wm_home"
}
trap stop_window_manager EXIT

HOME="$wm_home" XDG_CONFIG_HOME="$wm_home/config" XDG_CACHE_HOME="$wm_home/cache" \
    openbox --sm-disable &
openbox_pid=$!

# A window manager that has taken the screen names its check window on the root window.
managing() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"
}
deadline=$((SECONDS + 30))
until managing; do
    if ! kill -0 "$openbox_pid" 2>/dev/null || [ "$SECONDS" -ge "$deadline" ]; then
        echo "openbox did not take the screen" >&2
        exit 1
    fi
    sleep 0.05
done

QV_WINDOW_MANAGER=openbox "$@"
