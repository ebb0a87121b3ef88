#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Every option goes to the game, except
# --with-portal, which also starts the development portal and points the game at it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/common.sh"

programs=$root/build/release/bin
with_portal=false
options=()
for option in "$@"; do
    if [[ $option == --with-portal ]]; then
        with_portal=true
    else
        options+=("$option")
    fi
done

stop_programs() {
    # shellcheck disable=SC2046
    kill $(jobs -p) 2>/dev/null || true
    wait
    rm -rf "$setup"
}

play_with_portal() {
    setup=$(mktemp -d)
    trap stop_programs EXIT
    mkfifo "$setup/ready"
    "$programs/dev-portal" --setup-dir "$setup" >"$setup/ready" &
    local greeting
    read -r greeting <"$setup/ready"
    echo "$greeting"
    # In the background, so that a signal to this script ends the game too.
    "$programs/ostrevane" --settings "$setup/settings.json" --overlay "$setup/overlay" \
        "${options[@]}" &
    wait $!
}

install_missing_packages play >&2
if $with_portal; then
    build release ostrevane dev-portal >&2
    play_with_portal
else
    build release ostrevane >&2
    exec "$programs/ostrevane" "${options[@]}"
fi
