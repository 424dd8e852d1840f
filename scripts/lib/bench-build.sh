# Sourced by the benchmark scripts that build what they time: a Release build
# of the benchmarks without the tests, with or without the application's
# interface, in its own folder.

# build_bench ROOT BUILD APP TARGET...  (APP is ON or OFF)
build_bench() {
    local root=$1 build=$2 app=$3
    shift 3
    local generator=()
    if [[ ! -f $build/CMakeCache.txt ]]; then
        generator=(-G Ninja)
    fi
    cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release \
        -DTIRVANEL_BUILD_BENCH=ON -DTIRVANEL_BUILD_APP="$app" -DTIRVANEL_BUILD_TESTS=OFF >/dev/null
    cmake --build "$build" -j2 --target "$@"
}

# The line that says which machine the figures come from.
print_machine() {
    echo "machine: $(nproc) cores, $(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)"
}
