#!/bin/bash
# Builds the test player, has it play, and prints the table of docs/campaign.md.
#
#   tools/player/measure.sh [GAMES]
#
# GAMES is the number of whole campaigns, and of the other attempts at each level; 100 unless given.
# JOBS players run at a time, four unless set. Every attempt stays in build/release/attempts.txt.
set -euo pipefail
cd "$(dirname "$0")/../.."

games=${1:-100} jobs=${JOBS:-4} attempts=build/release/attempts.txt
levels=$(grep -c '<level ' assets/documents/game/config.xml)

list_runs() {
    for seed in $(seq "$games"); do
        echo "campaign --seed $seed"
        echo "survival --seed $seed"
    done
    for style in frugal random; do
        echo "survival --style $style --attempts $games"
        for level in $(seq "$levels"); do
            echo "level --level $level --style $style --attempts $games --seed $level"
        done
    done
}

# column STYLE LEVEL FIELD: that field of each attempt, in rising order.
column() {
    awk -v style="$1" -v level="$2" -v field="$3" '$1 == style && $2 == level { print $field }' | sort -n
}

median() {
    column "$@" | awk '{ values[NR] = $1 } END { print NR ? values[int((NR + 1) / 2)] : "-" }'
}

# mean FACTOR FORMAT STYLE LEVEL FIELD
mean() {
    column "${@:3}" | awk -v factor="$1" -v format="$2" '{ sum += $1 } END { printf format, NR ? factor * sum / NR : 0 }'
}

win_rate() { mean 100 '%.0f %%' "$1" "$2" 4 <$attempts; }
winning_steps() { awk '$4' $attempts | median "$1" "$2" 3; }

cmake --preset release >&2
cmake --build --preset release --parallel "$jobs" --target ostrevane-player >&2
list_runs | xargs -L 1 -P "$jobs" build/release/bin/ostrevane-player >$attempts

echo "| level | careful wins | steps | money | purchases | bonuses | frugal wins | steps | random wins |"
echo "|--:|--:|--:|--:|--:|--:|--:|--:|--:|"
for level in $(seq "$levels"); do
    echo "| $level | $(win_rate careful "$level") | $(winning_steps careful "$level")" \
        "| $(median careful "$level" 5 <$attempts)" \
        "| $(mean 1 %.1f careful "$level" 6 <$attempts) | $(mean 1 %.1f careful "$level" 7 <$attempts)" \
        "| $(win_rate frugal "$level") | $(winning_steps frugal "$level") | $(win_rate random "$level") |"
done

echo
echo "| survival | median steps | reaches 500 |"
echo "|---|--:|--:|"
for style in careful frugal random; do
    echo "| $style | $(median $style survival 3 <$attempts)" \
        "| $(awk '{ $4 = $3 >= 500; print }' $attempts | mean 100 '%.0f %%' $style survival 4) |"
done
