#!/usr/bin/env bash
# Runs the checks of .clang-tidy over every source file of src, tests and tools, in parallel, and
# fails when any of them warns (the configuration makes every warning an error). Headers are checked
# where they belong to those folders of this project, never a system header or one that the build
# made. It reads the compile commands of the release build, which it sets up when that has not been
# done. Folders given as options narrow the run, as in `scripts/tidy.sh src/game`.
#
# A file found clean is remembered by what the check saw: its text after preprocessing, comments
# kept, with every header it includes, its compile command, the configuration and the version of
# clang-tidy. A run after a change checks again only the files whose view of it changed. A file
# that cannot be preprocessed is checked every time and never remembered.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
cd "$root"

readonly database=build/release
readonly default_folders=(src tests tools)
readonly own_folders='src|tests|tools'
export database clean_files=$database/tidy_clean
# The project's own headers, by their full path: a folder of the same name elsewhere is not ours.
header_filter="^$(printf '%s' "$root" | sed 's/[][\\.^$*+?(){}|]/\\&/g')/($own_folders)/"
export header_filter

# For each file of the database below the given folders: its path, its folder and its compile
# command turned into one that writes the preprocessed text with comments, each ended by NUL.
preprocessing_entries() {
    python3 - "$database/compile_commands.json" "$@" <<'EOF'
import json, os, shlex, sys

database, folders = sys.argv[1], sys.argv[2:]
prefixes = tuple(os.path.abspath(folder) + os.sep for folder in folders)
seen = set()
for entry in json.load(open(database)):
    path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
    if not path.startswith(prefixes) or path in seen:
        continue
    seen.add(path)
    words = entry.get("arguments") or shlex.split(entry["command"])
    if "-o" in words:
        del words[words.index("-o") : words.index("-o") + 2]
    words = [word for word in words if word != "-c"] + ["-E", "-C"]
    sys.stdout.write(f"{path}\0{entry['directory']}\0{shlex.join(words)}\0")
EOF
}

# What the checks depend on besides the files themselves.
tool_stamp() {
    clang-tidy --version
    cat .clang-tidy
    printf '%s\n' "$header_filter"
}

# Checks one file unless it was found clean as it is now; says nothing unless it finds something.
check_file() {
    local -r file=$1 folder=$2 preprocess=$3
    local key='' report
    local -r options=(-p "$database" --quiet --header-filter="$header_filter")
    set -o pipefail
    if key=$({
        printf '%s\n%s\n' "$stamp" "$preprocess"
        (cd "$folder" && eval "$preprocess")
    } 2>/dev/null | sha256sum); then
        key=${key%% *}
        [[ -e $clean_files/$key ]] && return 0
    else
        # What the check sees is unknown, so a clean result says nothing about the next run.
        key=''
    fi
    if ! report=$(clang-tidy "${options[@]}" "$file" 2>&1); then
        printf '%s\n' "$report" | grep -v 'warnings\? .*generated\.$' >&2
        return 1
    fi
    [[ -z $key ]] || : >"$clean_files/$key"
}
export -f check_file

if [[ ! -f $database/build.ninja ]]; then
    cmake -S "$root" --preset release --log-level=WARNING
fi
# Brings the commands up to date with files that have come or gone since the build was set up.
cmake --build "$database" --target build.ninja >/dev/null
mkdir -p "$clean_files"
stamp=$(tool_stamp)
export stamp
started=$SECONDS
entries=$(mktemp)
trap 'rm -f "$entries"' EXIT
preprocessing_entries "${@:-${default_folders[@]}}" >"$entries"
count=$(($(tr -cd '\0' <"$entries" | wc -c) / 3))
if ((count == 0)); then
    echo "clang-tidy: no file of the build below ${*:-${default_folders[*]}}." >&2
    exit 2
fi
if ! xargs -0 -n 3 -P "$(job_count)" bash -c 'check_file "$@"' _ <"$entries"; then
    echo "clang-tidy found something to mend in the files above." >&2
    exit 1
fi
echo "clang-tidy: $count files clean in $((SECONDS - started)) s." >&2
