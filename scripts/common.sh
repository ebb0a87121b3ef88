# Shared by run.sh and test.sh, which source it.
# shellcheck shell=bash

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The packages that playing needs; with "test", also those of the tests.
listed_packages() {
    local stop='/^\[test\]/q'
    [[ $1 == test ]] && stop=''
    sed -n -e "$stop" -e '/^[a-z0-9]/p' "$root/packages.txt"
}

installed_packages() {
    dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p'
}

as_root() {
    if ((EUID == 0)); then
        "$@"
    else
        sudo "$@"
    fi
}

# Takes "play" or "test". Asks for nothing, a password included, when nothing is missing.
install_missing_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "No apt-get here: see packages.txt for what has to be installed." >&2
        return
    fi
    local missing
    mapfile -t missing < <(listed_packages "$1" | grep -vxFf <(installed_packages))
    if ((${#missing[@]} > 0)); then
        echo "Installing ${missing[*]}" >&2
        as_root apt-get update -qq
        as_root env DEBIAN_FRONTEND=noninteractive \
            apt-get install -qq --yes --no-install-recommends "${missing[@]}"
    fi
}

# One job for each core, as far as the memory goes. OSTREVANE_JOBS overrides it.
job_count() {
    local -r kib_per_job=$((1024 * 1024))
    local kib limit jobs
    kib=$(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo)
    # A container may be allowed less than the machine has.
    limit=$(cat /sys/fs/cgroup/memory.max 2>/dev/null || true)
    if [[ $limit =~ ^[0-9]+$ ]] && ((limit / 1024 < kib)); then
        kib=$((limit / 1024))
    fi
    jobs=$((kib / kib_per_job < $(nproc) ? kib / kib_per_job : $(nproc)))
    echo "${OSTREVANE_JOBS:-$((jobs > 0 ? jobs : 1))}"
}

# Takes a preset and its targets; without targets it builds everything.
build() {
    local -r preset=$1 folder=$root/build/$1
    shift
    if [[ ! -f $folder/build.ninja ]]; then
        cmake -S "$root" --preset "$preset" --log-level=WARNING
    fi
    cmake --build "$folder" --parallel "$(job_count)" --target "${@:-all}"
}
