#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UBSan into
# build-fuzz and runs each for the given number of seconds (default 20) on
# a scratch copy of its seed corpus in tests/fuzz/corpus/. Fails when any
# target finds a crash, a leak, undefined behaviour or a broken property;
# the input that did it is kept in build-fuzz/findings/.
#   scripts/fuzz.sh        a short run
#   scripts/fuzz.sh 600    ten minutes a target
# Replaying a finding: build-fuzz/tests/fuzz/<target> build-fuzz/findings/<file>
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
targets=(fuzz_codec fuzz_request fuzz_duration)
dir=build-fuzz

# The libraries get the sanitizers and the fuzzer's coverage hooks from the
# flags; only the targets themselves link libFuzzer's main().
flags="-fsanitize=address,undefined -fsanitize=fuzzer-no-link -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g"
if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKAVO_HARDENING=OFF \
        -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS="$flags" -DKAVO_FUZZ=ON >/dev/null
fi
cmake --build "$dir" --parallel 2 --target "${targets[@]}"

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:print_stacktrace=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export QT_QPA_PLATFORM=offscreen
findings="$dir/findings"
mkdir -p "$findings"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

status=0
for target in "${targets[@]}"; do
    corpus="$scratch/$target"
    mkdir -p "$corpus"
    cp tests/fuzz/corpus/"$target"/* "$corpus"/
    log="$findings/$target.log"
    if "$dir/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$findings/$target-" "$corpus" >"$log" 2>&1; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        echo "fuzz: $target: ${runs:-?} runs, nothing found"
    else
        echo "fuzz: $target FAILED; the input is in $findings/, the report in $log" >&2
        grep -E -A 40 'ERROR:|runtime error|property broken' "$log" | head -n 60 >&2 || true
        status=1
    fi
done
exit "$status"
