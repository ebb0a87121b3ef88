#!/usr/bin/env bash
# Installs what is missing, checks the format and the checks of .clang-tidy, builds the release
# programs, and builds and runs the tests under the sanitizers, then those that run threads under the
# thread sanitizer, and then each fuzzer for a moment. Every option goes to ctest, as in
# `./test.sh -R Store`, and leaves the tidy check, the thread sanitizer and the fuzzers out;
# `scripts/tidy.sh` runs the tidy check alone.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/common.sh"
cd "$root"

check_format() {
    find src tests tools \( -name '*.cpp' -o -name '*.h' \) -print0 |
        xargs -0 -n 50 -P "$(job_count)" clang-format --dry-run --Werror
}

install_missing_packages test
check_format
build release ostrevane ostrevane-pilot dev-portal ostrevane-bench
# After the build, so that every file it makes is there for the checks to read.
if (($# == 0)); then
    scripts/tidy.sh
fi
build sanitize
ctest --preset sanitize --parallel "$(job_count)" --no-tests=error "$@"
if (($# == 0)); then
    # The test preset chooses the tests; these are the programs that hold them.
    build tsan platform_tests scenarios_tests
    ctest --preset tsan --parallel "$(job_count)" --no-tests=error
    tools/fuzz/run.sh 5
fi
