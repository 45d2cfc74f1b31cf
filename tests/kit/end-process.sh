# shellcheck shell=bash
# Ends a process the kit's or the repository's scripts started (a window manager, the session bus
# it was started through), whatever it does with SIGTERM: fluxbox was seen stuck with SIGTERM
# blocked once its program had ended, and jwm 2.4.4 ignores it; either would hold a run until its
# limit. Sourced after time-scale.sh.

# Asks the process and its children to end, kills what is left after a grace period (5 s times
# the tests' time scale) and reaps the process when it is the caller's child.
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
