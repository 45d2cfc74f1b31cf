# shellcheck shell=bash
# Findings of one monkey run (sourced by run-one.sh): what the sanitizers wrote, where a program
# that did not end was waiting, and the verdict file the driver prints.

FINDINGS=()

add_finding() {
    FINDINGS+=("$*")
}

# The first sanitizer report of the run: its headline, summary and top frames.
sanitizer_findings() {
    local report
    report=$(grep -lE 'ERROR: |runtime error' "$RUN_DIR"/san/* 2>/dev/null | head -n 1)
    [[ -n $report ]] || return 0
    local headline summary frames
    headline=$(grep -m 1 -E 'ERROR: |runtime error' "$report")
    summary=$(grep -m 1 '^SUMMARY: ' "$report")
    frames=$(grep -m 12 -E '^ +#[0-9]+ ' "$report" | sed -E 's/^ +/      /')
    add_finding "sanitizer report (${report#"$RUN_DIR"/}): ${headline:-see the file}
    ${summary}
${frames}"
}

# Where the main thread of a program that did not end is waiting (all threads go to stacks.txt).
hang_findings() {
    add_finding "did not end within ${END_SECONDS}s of every window being asked to close"
    if command -v gdb >/dev/null; then
        timeout "$(scaled_seconds 120)" gdb -p "$PROGRAM_PID" -batch -ex 'thread apply all bt 40' \
            >"$RUN_DIR/stacks.txt" 2>&1
        local frames
        frames=$(awk '/^Thread 1 /{on=1; next} on && /^Thread /{exit} on && /^#/' \
            "$RUN_DIR/stacks.txt" | head -n 16 | sed 's/^/      /')
        add_finding "main thread when stopped (all threads: stacks.txt):
${frames}"
    fi
    {
        echo "managed windows:"
        wm -lpG
        echo "window tree:"
        xwininfo -root -tree
    } >"$RUN_DIR/windows-at-hang.txt" 2>&1
    add_finding "its windows then: $(program_window_states)"
}

# Each top-level window of the program, shown or not, with its state.
program_window_states() {
    local id
    for id in $(xdo search --all --pid "$PROGRAM_PID" --name ''); do
        printf '\n      "%s": %s' "$(xdo getwindowname "$id")" "$(window_state "$id")"
    done
}

# Whether a window is mapped and what the window manager has recorded of it.
window_state() {
    local mapState wmState
    mapState=$(xwininfo -id "$1" 2>&1 | sed -n 's/^ *Map State: //p')
    wmState=$(xprop -id "$1" WM_STATE _NET_WM_STATE 2>&1 | tr -s ' \n\t' ' ')
    echo "${mapState:-gone}; ${wmState}"
}

screenshot() {
    command -v import >/dev/null && timeout "$(scaled_seconds 20)" import -window root "$RUN_DIR/$1.png" 2>/dev/null
}

# Writes verdict.txt (PASS or FAIL, then the findings) and answers whether the run passed.
write_verdict() {
    local verdict=PASS finding
    ((${#FINDINGS[@]} == 0)) || verdict=FAIL
    {
        echo "$verdict"
        for finding in "${FINDINGS[@]}"; do
            echo "  - $finding"
        done
        if [[ $verdict == FAIL ]]; then
            echo "  last events (all: events.log):"
            tail -n 8 "$EVENTS_LOG" | sed 's/^/      /'
        fi
    } >"$RUN_DIR/verdict.txt"
    [[ $verdict == PASS ]]
}
