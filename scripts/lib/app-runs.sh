# Sourced by the benchmark scripts that start the application: the checks of
# their arguments and one run to a saved screenshot. The caller sets $work
# to a scratch folder.

check_binary() {
    if [[ ! -x $1 ]]; then
        echo "$0: $1 is not an executable" >&2
        exit 2
    fi
}

check_runs() {
    if [[ ! $1 =~ ^[1-9][0-9]*$ ]]; then
        echo "$0: RUNS must be a positive number, not '$1'" >&2
        exit 2
    fi
}

# check_readable FILE WHAT: WHAT names the file in the message.
check_readable() {
    if [[ ! -r $1 ]]; then
        echo "$0: cannot read $2 $1" >&2
        exit 2
    fi
}

# shot_run BINARY BUNDLE LABEL INDEX [PREFIX...]: runs the app once on a fresh
# profile (seeded from $work/LABEL.ini when there is one) until it has saved
# its first settled frame; PREFIX, if any, is the command that starts it
# (such as /usr/bin/time). A failed run, or one without its screenshot, stops
# the measurement.
shot_run() {
    local binary=$1 bundle_file=$2 label=$3 index=$4
    shift 4
    local profile=$work/profile-$label-$index
    local shot=$work/shot-$label-$index.png
    local log=$work/log-$label-$index.txt
    mkdir -p "$profile"
    if [[ -f $work/$label.ini ]]; then
        cp "$work/$label.ini" "$profile/tirvanel.ini"
    fi
    if ! "$@" "$binary" --bundle "$bundle_file" --profile "$profile" --screenshot "$shot" \
        >"$log" 2>&1; then
        echo "$0: run $index with the $label bundle failed; its output:" >&2
        cat "$log" >&2
        exit 1
    fi
    if [[ ! -s $shot ]]; then
        echo "$0: run $index with the $label bundle wrote no screenshot" >&2
        exit 1
    fi
}

# timed_shot_run BINARY BUNDLE LABEL INDEX: shot_run, printing the elapsed
# microseconds.
timed_shot_run() {
    local start end
    start=$(date +%s%N)
    shot_run "$@"
    end=$(date +%s%N)
    echo $(((end - start) / 1000))
}
