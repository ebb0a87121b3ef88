#!/usr/bin/env bash
# Builds the fuzzer and runs each target, or those named, for some seconds. Needs clang.
#
#   tools/fuzz/run.sh [SECONDS [TARGET...]]
#
# OSTREVANE_JOBS limits how many run at a time. Corpora and logs stay in build/fuzz/runs, and so does
# an input that fails; to feed it again: FUZZ_TARGET=amf3 build/fuzz/bin/ostrevane-fuzz FILE
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/common.sh"
cd "$root"

export seconds=${1:-10} fuzzer=build/fuzz/bin/ostrevane-fuzz

# Leaks are looked for at the end only: libFuzzer's own search would feed most inputs twice.
fuzz() {
    local run=build/fuzz/runs/$1
    mkdir -p "$run/corpus"
    if FUZZ_TARGET=$1 FUZZ_SEEDS=$run/corpus $fuzzer "$run/corpus" -artifact_prefix="$run/" \
        -max_total_time="$seconds" -timeout=20 -malloc_limit_mb=128 -detect_leaks=0 \
        >"$run/log" 2>&1; then
        echo "$1: $(tail -n 1 "$run/log")"
    else
        tail -n 40 "$run/log"
        echo "$1: FAILED"
        return 1
    fi
}
export -f fuzz

build sanitize assets
build fuzz ostrevane-fuzz
targets=${*:2}
echo "${targets:-$($fuzzer)}" | xargs -n 1 -P "$(job_count)" bash -c 'fuzz "$0"'
