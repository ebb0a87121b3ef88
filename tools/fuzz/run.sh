#!/bin/bash
# Builds the fuzzer and runs each target, or those named, for some seconds. Needs clang.
#
#   tools/fuzz/run.sh [SECONDS [TARGET...]]
#
# JOBS targets run at a time, two unless set. Corpora and logs stay in build/fuzz/runs, and so does
# an input that fails; to feed it again: FUZZ_TARGET=amf3 build/fuzz/bin/ostrevane-fuzz FILE
set -euo pipefail
cd "$(dirname "$0")/../.."

export seconds=${1:-10} fuzzer=build/fuzz/bin/ostrevane-fuzz
jobs=${JOBS:-2}

fuzz() {
    local run=build/fuzz/runs/$1
    mkdir -p "$run/corpus"
    if FUZZ_TARGET=$1 FUZZ_SEEDS=$run/corpus $fuzzer "$run/corpus" -artifact_prefix="$run/" \
        -max_total_time="$seconds" -timeout=20 -malloc_limit_mb=128 >"$run/log" 2>&1; then
        echo "$1: $(tail -n 1 "$run/log")"
    else
        tail -n 40 "$run/log"
        echo "$1: FAILED"
        return 1
    fi
}
export -f fuzz

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --parallel "$jobs"
targets=${*:2}
echo "${targets:-$($fuzzer)}" | xargs -n 1 -P "$jobs" bash -c 'fuzz "$0"'
