# Sourced by the benchmark scripts that time two kinds of run against each
# other. The caller defines run_a and run_b (each takes a run index and
# prints the elapsed microseconds) and sets $work to a scratch folder.

# The median of microsecond lines on stdin, in milliseconds.
median_ms() {
    sort -n | awk '{ v[NR] = $1 }
        END {
            m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
            printf "%.1f", m / 1000
        }'
}

# paired_medians RUNS: one untimed run of each kind first (so that both find
# the libraries cached), then RUNS of each, alternating which goes first so
# that drift in the machine's load falls on both alike. Sets a_ms and b_ms.
paired_medians() {
    local runs=$1 i
    run_a warmup >/dev/null
    run_b warmup >/dev/null
    : >"$work/a.times"
    : >"$work/b.times"
    for ((i = 1; i <= runs; ++i)); do
        if ((i % 2)); then
            run_a "$i" >>"$work/a.times"
            run_b "$i" >>"$work/b.times"
        else
            run_b "$i" >>"$work/b.times"
            run_a "$i" >>"$work/a.times"
        fi
    done
    a_ms=$(median_ms <"$work/a.times")
    b_ms=$(median_ms <"$work/b.times")
}
