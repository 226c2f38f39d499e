#include "foundation/savegame/SavegameStorage.h"

#include <fmt/format.h>

namespace Driftwood {

void SavegameStorage::Save(const std::string& savegameString) {
    if (_damaged && SavegameExists()) SetAside();
    _damaged = false;
    _files.Write(_savegamePath, savegameString);
}

void SavegameStorage::SetAside() {
    // A folder that can't be searched seems to hold every name.
    constexpr int KMostCopies = 1000;
    for (int number = 1; number <= KMostCopies; ++number) {
        const std::string copy = fmt::format("{}.damaged-{}", _savegamePath, number);
        if (!_files.Exists(copy)) return _files.Rename(_savegamePath, copy);
    }
    throw std::runtime_error("no name is free for a copy of " + _savegamePath);
}

} // namespace Driftwood
