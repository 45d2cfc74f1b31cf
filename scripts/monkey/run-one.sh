#!/usr/bin/env bash
# One monkey run: starts one program (a demo form, or the main program when the name is
# "qv61m") on a private Xvfb display under a window manager, sends it random events, asks every
# window to close and checks that the program ends with no sanitizer report. Started by
# scripts/monkey.sh:
#   run-one.sh NAME SEED RUN_DIR
# with MONKEY_BUILD, MONKEY_EVENTS, MONKEY_SECONDS, MONKEY_END_SECONDS, MONKEY_REPO and MONKEY_WM
# in the environment. Writes RUN_DIR/verdict.txt; exits 0 when the run passed.
# shellcheck source-path=SCRIPTDIR
set -uo pipefail

NAME=$1 SEED=$2 RUN_DIR=$3
MAIN_PROGRAM_NAME=qv61m
END_SECONDS=$MONKEY_END_SECONDS
SCREEN_W=1280 SCREEN_H=1024
EVENTS_LOG=$RUN_DIR/events.log
EVENT_NUMBER=0
HERE=$(dirname "$0")
source "$MONKEY_REPO/tests/kit/time-scale.sh"
source "$MONKEY_REPO/tests/kit/end-process.sh"
source "$HERE/session.sh"
source "$HERE/events.sh"
source "$HERE/verdict.sh"

if ((EUID == 0)); then
    RUN_UID=$(id -u nobody) RUN_GID=$(id -g nobody)
fi

# A home, configuration, runtime and temporary folder of the run's own: the program's settings,
# its single-instance lock and anything a dialog saves stay inside the run.
prepare_run_dir() {
    mkdir -p "$RUN_DIR"/{home/.config,home/.cache,home/.local/share,runtime,tmp,san}
    chmod 755 "$RUN_DIR"
    chmod 700 "$RUN_DIR/runtime"
    write_window_manager_config "$RUN_DIR/home"
    : >"$EVENTS_LOG"
    if [[ -n ${RUN_UID:-} ]]; then
        chown -R "$RUN_UID:$RUN_GID" "$RUN_DIR"/{home,runtime,tmp,san}
    fi
}

start_program() {
    local program args=()
    if [[ $NAME == "$MAIN_PROGRAM_NAME" ]]; then
        program=$MONKEY_BUILD/app/qv61m
    else
        program=$MONKEY_BUILD/tools/office-demo/qv61-office-demo
        args=("$NAME")
    fi
    local home=$RUN_DIR/home
    (cd "$home" && exec_as_run_user env -i PATH=/usr/bin:/bin HOME="$home" \
        XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache" \
        XDG_DATA_HOME="$home/.local/share" XDG_RUNTIME_DIR="$RUN_DIR/runtime" \
        TMPDIR="$RUN_DIR/tmp" DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb LANG=C.UTF-8 \
        ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:log_path=$RUN_DIR/san/asan" \
        UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:log_path=$RUN_DIR/san/ubsan" \
        LSAN_OPTIONS="suppressions=$MONKEY_REPO/tests/lsan.supp:print_suppressions=0" \
        "$program" "${args[@]}") >"$RUN_DIR/program.log" 2>&1 &
    PROGRAM_PID=$!
    RUN_START_US=${EPOCHREALTIME/[.,]/}
}

program_alive() {
    local state
    read -r _ _ state _ 2>/dev/null <"/proc/$PROGRAM_PID/stat" || return 1
    [[ -n $state && $state != Z ]]
}

LIST_NAME="Office demo"

# FORM_ID = the window under test once the window manager shows it, and LIST_ID = the demo's
# list window, so that the list is spared until the end. A form or list window that the window
# manager never gets to show is a finding (the list then cannot be closed: the program stays).
# The limits follow the tests' time scale.
wait_for_form() {
    local limit listMore id name
    limit=$(scaled_seconds 30) listMore=$(scaled_seconds 5)
    local deadline=$((SECONDS + limit)) listDeadline=$((SECONDS + limit))
    [[ $NAME == "$MAIN_PROGRAM_NAME" ]] && LIST_ID=none
    while program_alive && ((SECONDS < deadline)); do
        while read -r id _ _ _ _ name; do
            if [[ -z ${LIST_ID:-} && $name == "$LIST_NAME" ]]; then
                LIST_ID=$id
            elif [[ $id != "${LIST_ID:-}" ]]; then
                FORM_ID=${FORM_ID:-$id}
            fi
        done < <(managed_windows_but)
        [[ -n ${FORM_ID:-} && -n ${LIST_ID:-} ]] && break
        # Once the form shows, the list gets a few more seconds.
        [[ -n ${FORM_ID:-} ]] && ((listDeadline > SECONDS + listMore)) &&
            listDeadline=$((SECONDS + listMore))
        ((SECONDS < listDeadline)) || break
        sleep 0.5
    done
    [[ ${LIST_ID:-} == none ]] && LIST_ID=
    if [[ $NAME != "$MAIN_PROGRAM_NAME" && -z ${LIST_ID:-} ]]; then
        LIST_ID=$(xdo search --all --pid "$PROGRAM_PID" --name "^$LIST_NAME\$" | head -n 1)
        add_finding "the window manager never showed the list window (then: $(window_state \
            "${LIST_ID:-none}"))"
    fi
    if [[ -z ${FORM_ID:-} ]]; then
        add_finding "the window manager never showed the form (windows: $(program_window_states))"
        return 1
    fi
    log_event "form window $FORM_ID, list window ${LIST_ID:-none}"
}

# N random events within the time limit; the last one closes the form with a menu open.
send_events() {
    RANDOM=$SEED
    local deadline=$((SECONDS + MONKEY_SECONDS)) missed=0
    while ((EVENT_NUMBER < MONKEY_EVENTS - 1 && SECONDS < deadline)) && program_alive; do
        ((++EVENT_NUMBER))
        if random_event; then
            missed=0
        elif ((++missed > 3)) && [[ -z $(program_windows) ]]; then
            # Everything but the list window is gone: nothing left to try on this form.
            break
        fi
        pause 200
    done
    if program_alive; then
        ((++EVENT_NUMBER))
        ev_close_with_menu_open
        pause 400
    fi
}

# Asks every window to close, the list window last, until the program ends or the limit passes.
# Half the runs ask the list window at once too, while a menu of the form may still be open.
close_every_window() {
    local deadline=$((SECONDS + END_SECONDS)) round=0 windows chosen line id name
    rand 2
    ((REPLY == 0)) && round=3
    while program_alive && ((SECONDS < deadline)); do
        mapfile -t windows < <(managed_windows_but)
        chosen=()
        for line in "${windows[@]}"; do
            [[ ${line%% *} == "${LIST_ID:-}" ]] || chosen+=("$line")
        done
        # The list window goes once the rest has, or when something keeps refusing to close.
        if ((${#chosen[@]} == 0 || round >= 3)); then
            chosen=("${windows[@]}")
        fi
        for line in "${chosen[@]}"; do
            read -r id _ _ _ _ name <<<"$line"
            log_event "end: close request to \"$name\""
            wm -i -c "$id"
        done
        ((++round))
        sleep 1
    done
}

judge_program_end() {
    if program_alive; then
        screenshot hang
        hang_findings
        log_event "end: killed the program"
        kill -KILL "$PROGRAM_PID"
    fi
    # (braces: bash's own "Killed" notice would land among the monkey's output)
    { wait "$PROGRAM_PID"; } 2>/dev/null
    local status=$?
    sanitizer_findings
    if ((${#FINDINGS[@]} == 0 && status != 0)); then
        add_finding "the program ended with status $status (program.log)"
    fi
}

main() {
    prepare_run_dir
    if ! start_x_session "$RUN_DIR"; then
        add_finding "the X session did not start"
        stop_x_session
        write_verdict
        return
    fi
    start_program
    if wait_for_form; then
        send_events
    fi
    if program_alive; then
        close_every_window
    else
        # A close request may end the main program; its exit status and the sanitizers judge.
        log_event "the program ended during the events"
    fi
    judge_program_end
    stop_x_session
    write_verdict
}

# On one line, so that an edit of this file during a run cannot change what runs.
main; exit
