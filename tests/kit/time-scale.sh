# shellcheck shell=bash
# The scripts' share of the tests' one time scale: QV_TEST_TIME_SCALE (a positive number, default
# 1; CTest gives each entry the scale of its build) multiplies each wait for something that must
# come, as tests/kit/TestLimits.h does for the programs. Sourced by the kit's and the repository's
# scripts.

# Prints Seconds times the scale, rounded up to whole seconds; a scale that is not a positive
# number counts as 1.
scaled_seconds() {
    awk -v scale="${QV_TEST_TIME_SCALE:-1}" -v seconds="$1" 'BEGIN {
        if (scale !~ /^[0-9]+(\.[0-9]+)?$/ || scale + 0 <= 0) scale = 1
        value = seconds * scale
        print (value == int(value)) ? value : int(value) + 1
    }'
}
