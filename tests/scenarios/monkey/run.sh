#!/usr/bin/env bash
# Runs the monkey for many seeds, each in a process of its own and for at least 2,500 inputs.
#
#   tests/scenarios/monkey/run.sh FIRST_SEED LAST_SEED
#
# OSTREVANE_JOBS limits how many run at a time. The logs stay in build/sanitize/monkey.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/common.sh"
cd "$root"

export logs=build/sanitize/monkey

monkey() {
    if ! MONKEY_SEED=$1 build/sanitize/bin/scenarios_tests --gtest_filter='*/Monkey.*' >"$logs/$1" 2>&1; then
        echo "seed $1 FAILED: see $logs/$1"
        return 1
    fi
}
export -f monkey

build sanitize scenarios_tests
rm -rf $logs
mkdir $logs
status=0
seq "$1" "$2" | xargs -n 1 -P "$(job_count)" bash -c 'monkey "$0"' || status=1
awk '/^monkey:/ { runs++; inputs += $2 } END { print runs + 0, "runs,", inputs + 0, "inputs" }' $logs/*
exit $status
