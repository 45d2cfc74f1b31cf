#!/usr/bin/env bash
# Monkey run of every Office demo form and of the main program, built with the sanitizers:
# each program starts on an Xvfb display of its own under a window manager (openbox by default),
# gets random clicks, drags, keys, typing, resizes, minimise and restore, close requests (one
# with a menu open at the end), then every window is asked to close. A run fails when a sanitizer reports, when the
# program does not end in time (its stacks are taken with gdb) or ends with an error status.
#
#   scripts/monkey.sh [--seed N] [--events N] [--seconds N] [--end-seconds N] [--jobs N]
#                     [--form NAME]... [--no-main] [--wm NAME] [--build DIR] [--out DIR] [--list]
#
#   --seed N         seed of the random choices (default: a new one; printed, so that a run
#                    can be repeated with --seed N --form NAME)
#   --events N       events per program (default 150)
#   --seconds N      time limit of one program's events (default 30)
#   --end-seconds N  time a program gets to end once its windows are asked to close (default 30
#                    times QV_TEST_TIME_SCALE, which also stretches the waits for the X server,
#                    the window manager and the form)
#   --form NAME      only this demo form ("qv61m": the main program); may be repeated
#   --no-main        leave the main program out
#   --wm NAME        the window manager: openbox (default), icewm, xfwm4, metacity, fluxbox,
#                    kwin_x11, awesome, jwm or marco
#   --jobs N         programs run at a time, each on its own display (default 1)
#   --build DIR      build tree of the sanitized programs (default build/test; build it with
#                    cmake --build build/test -j4 --target qv61-office-demo qv61m)
#   --out DIR        folder for the runs' logs (default: a new folder under /tmp)
#   --list           print the names of the runs and end
# Needs Xvfb, the window manager (xfwm4, kwin_x11 and awesome with dbus-run-session, marco with the
# schemas of mate-settings-daemon-common), xdotool, wmctrl and setpriv (gdb and ImageMagick's
# import for hangs).
# As root, the programs run as "nobody" with a private home. Exit status 1 when a run failed.
set -uo pipefail

REPO=$(cd "$(dirname "$0")/.." && pwd)
source "$REPO/tests/kit/time-scale.sh"
MAIN_PROGRAM_NAME=qv61m

usage() {
    sed -n '8,26p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
}

demo_form_names() {
    sed -nE 's/^ *\{QStringLiteral\("([^"]+)"\), Create[A-Za-z0-9]+\},?$/\1/p' \
        "$REPO/tools/office-demo/OfficeDemos.cpp"
}

# Sets seed, events, seconds, end_seconds, jobs, window_manager, build, out, list_only and forms.
parse_options() {
    seed=$(od -An -N2 -tu2 /dev/urandom | tr -d ' ')
    events=150 seconds=30 end_seconds=$(scaled_seconds 30) jobs=1 list_only=0 window_manager=openbox
    build=$REPO/build/test out=
    forms=()
    local with_main=1
    while (($#)); do
        case $1 in
            --seed) seed=$2; shift ;;
            --events) events=$2; shift ;;
            --seconds) seconds=$2; shift ;;
            --end-seconds) end_seconds=$2; shift ;;
            --jobs) jobs=$2; shift ;;
            --form) forms+=("$2"); shift ;;
            --no-main) with_main=0 ;;
            --wm) window_manager=$2; shift ;;
            --build) build=$(cd "$2" && pwd) || exit 2; shift ;;
            --out) out=$2; shift ;;
            --list) list_only=1 ;;
            *) usage ;;
        esac
        shift
    done
    local number name known
    for number in "$seed" "$events" "$seconds" "$end_seconds" "$jobs"; do
        [[ $number =~ ^[0-9]+$ ]] || usage
    done
    case $window_manager in
        openbox | icewm | xfwm4 | metacity | fluxbox | kwin_x11 | awesome | jwm | marco) ;;
        *) usage ;;
    esac
    mapfile -t known < <(demo_form_names)
    known+=("$MAIN_PROGRAM_NAME")
    if ((${#forms[@]} == 0)); then
        forms=("${known[@]}")
        ((with_main)) || unset 'forms[-1]'
    fi
    for name in "${forms[@]}"; do
        if ! printf '%s\n' "${known[@]}" | grep -qxF -- "$name"; then
            echo "monkey: no run is named \"$name\" (--list names them)" >&2
            exit 2
        fi
    done
}

check_tools() {
    local missing=() tool program
    local tools=(Xvfb "$window_manager" xdotool wmctrl setpriv)
    [[ $window_manager == xfwm4 || $window_manager == kwin_x11 || $window_manager == awesome ]] &&
        tools+=(dbus-run-session)
    for tool in "${tools[@]}"; do
        command -v "$tool" >/dev/null || missing+=("$tool")
    done
    for program in "$build/tools/office-demo/qv61-office-demo" "$build/app/qv61m"; do
        [[ -x $program ]] || missing+=("$program")
    done
    # marco aborts without the mouse settings' schema, which scripts/setup.sh does not install.
    [[ $window_manager == marco &&
        ! -f /usr/share/glib-2.0/schemas/org.mate.peripherals-mouse.gschema.xml ]] &&
        missing+=("the schemas of mate-settings-daemon-common")
    if ((${#missing[@]})); then
        echo "monkey: missing ${missing[*]}" >&2
        exit 2
    fi
}

# Each run's seed follows from the monkey's seed and the run's name, so one run repeats alone.
run_seed() {
    local checksum
    checksum=$(printf '%s' "$1" | cksum | cut -d ' ' -f 1)
    echo $(((seed * 7919 + checksum) % 2147483647))
}

run_dir() {
    printf '%s/%02d-%s' "$out" "$1" \
        "$(tr -c 'A-Za-z0-9\n' '-' <<<"${forms[$1]}" | tr '[:upper:]' '[:lower:]')"
}

declare -A run_of_pid=() started_at=()
failed=()

report_run() {
    local pid=$1 status=$2 index=${run_of_pid[$1]}
    local name=${forms[index]} dir verdict=FAIL
    dir=$(run_dir "$index")
    ((status == 0)) && verdict=PASS
    printf '%s  %-26s seed %-10s %3ds  %s\n' "$verdict" "$name" "$(run_seed "$name")" \
        $((SECONDS - started_at[$pid])) "$dir"
    if ((status != 0)); then
        failed+=("$name")
        tail -n +2 "$dir/verdict.txt" 2>/dev/null
        echo "      repeat: scripts/monkey.sh --seed $seed --wm $window_manager --form '$name'"
    fi
    unset "run_of_pid[$pid]"
}

wait_for_a_run() {
    local pid status
    wait -n -p pid "${!run_of_pid[@]}"
    status=$?
    report_run "$pid" "$status"
}

run_all() {
    local index
    for index in "${!forms[@]}"; do
        while ((${#run_of_pid[@]} >= jobs)); do
            wait_for_a_run
        done
        "$REPO/scripts/monkey/run-one.sh" "${forms[index]}" "$(run_seed "${forms[index]}")" \
            "$(run_dir "$index")" &
        run_of_pid[$!]=$index
        started_at[$!]=$SECONDS
    done
    while ((${#run_of_pid[@]})); do
        wait_for_a_run
    done
}

main() {
    parse_options "$@"
    if ((list_only)); then
        printf '%s\n' "${forms[@]}"
        return 0
    fi
    check_tools
    out=${out:-$(mktemp -d /tmp/monkey.XXXXXX)}
    mkdir -p "$out" && chmod 755 "$out"
    export MONKEY_BUILD=$build MONKEY_EVENTS=$events MONKEY_SECONDS=$seconds \
        MONKEY_END_SECONDS=$end_seconds MONKEY_REPO=$REPO MONKEY_WM=$window_manager
    echo "monkey: seed $seed, ${#forms[@]} programs under $window_manager, $events events each," \
        "logs in $out"
    run_all
    echo "monkey: ${#forms[@]} programs, ${#failed[@]} failed; seed $seed; logs in $out"
    ((${#failed[@]} == 0))
}

# On one line, so that an edit of this file during a run cannot change what runs.
main "$@"; exit
