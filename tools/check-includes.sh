#!/usr/bin/env bash
# The rules about includes that the build's layers can't enforce by themselves.
set -euo pipefail
cd "$(dirname "$0")/../src"

status=0
refuse() {
    [[ -n $2 ]] || return 0
    printf '%s\n%s\n' "$1" "$2"
    status=1
}

refuse "SDL and GL belong in platform/sdl, which only the programs' entry points use:" \
    "$(grep -rnE '#include [<"](SDL|GLES|platform/sdl/)' . --exclude-dir=sdl --exclude=Main.cpp || true)"

game_folders='gameplay|presentation|levelflow|economy|meta|tutorials|services'
for folder in ${game_folders//|/ }; do
    refuse "Game folders reach one another's models and presenters through interfaces:" \
        "$(grep -rnsP "#include \"(?!$folder/)($game_folders)/(.*/)?(?!I[A-Z])\w+(Model|Presenter)\.h" "$folder" || true)"
done
exit $status
