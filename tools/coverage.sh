#!/usr/bin/env bash
# Runs every check and the benchmarks in a build that counts what runs, and lists the game's functions that never ran.
# Usage: tools/coverage.sh [CTEST ARGUMENT...]
# Writes build/coverage/report.txt (per file) and build/coverage/unreached.txt (file:line function).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh

build coverage
out=build/coverage
rm -rf "$out/profiles"
# %p: the journeys and the kill script start many processes, and each writes its own counts.
export LLVM_PROFILE_FILE="$PWD/$out/profiles/%p.profraw"
ctest --preset coverage --parallel "$(nproc)" "$@" || true
# The tests hardly draw; the benchmarks draw every scene, the blur and the real window.
for scenario in board map shop window; do "$out/driftwood-bench" "$scenario" >/dev/null || true; done
llvm-profdata-19 merge -sparse "$out"/profiles/*.profraw -o "$out/merged.profdata"

objects=("$out/driftwood-tests" -object "$out/driftwood-drive" -object "$out/driftwood" -object "$out/driftwood-bench")
only_game=(-ignore-filename-regex '(^|/)(tests|tools|benchmarks|build|usr)/')
llvm-cov-19 report "${objects[@]}" -instr-profile "$out/merged.profdata" "${only_game[@]}" >"$out/report.txt"

# A template counts as reached when any of its instances ran.
llvm-cov-19 export "${objects[@]}" -instr-profile "$out/merged.profdata" "${only_game[@]}" -skip-expansions |
    node -e '
        let text = "";
        process.stdin.on("data", (part) => (text += part)).on("end", () => {
            for (const { filenames, regions, count, name } of JSON.parse(text).data[0].functions) {
                const file = filenames[0].match(/^.*\/(src\/.*)$/);
                if (file) console.log(`${file[1]}:${regions[0][0]}\t${count}\t${name}`);
            }
        });' |
    sort -t $'\t' -k1,1 -k2,2nr | awk -F '\t' '!seen[$1]++ && $2 == 0 { print $1 "\t" $3 }' |
    llvm-cxxfilt-19 | sort -V >"$out/unreached.txt"

tail -n 1 "$out/report.txt"
echo "$(wc -l <"$out/unreached.txt") functions never ran: $out/unreached.txt"
