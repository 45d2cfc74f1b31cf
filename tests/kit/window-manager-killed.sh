#!/usr/bin/env bash
# The program of the kit's own check (kit-x11.cmake): kills the window manager of its run with
# SIGKILL, waits until it is gone, and says so when the run then goes on for 20 s (times the
# tests' time scale) rather than ending at once. SIGKILL, not a crash's own signal: that would run
# the window manager's crash handler (openbox's aborts, which writes a core file where the core
# limit allows), and the end would come only once the dump was written.
source "$(dirname "$0")/time-scale.sh"
kill -KILL "$QV_WINDOW_MANAGER_PID" || exit 1
while kill -0 "$QV_WINDOW_MANAGER_PID" 2>/dev/null; do
    sleep 0.1
done
sleep "$(scaled_seconds 20)"
echo "the run went on after its window manager ended"
