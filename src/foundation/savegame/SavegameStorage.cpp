#include "foundation/savegame/SavegameStorage.h"

#include <fmt/format.h>

namespace Driftwood {
namespace {

/// No copy gets a higher number, so the search for a free one ends: a folder that can't be searched seems to hold
/// every name.
constexpr int KHighestNumber = 1000;
/// With the one being made. Enough to look back over a few damages, and the folder stays small.
constexpr size_t KKeptCopies = 3;

} // namespace

void SavegameStorage::Save(const std::string& savegameString) {
    if (_damaged && SavegameExists()) SetAside();
    _files.Write(_savegamePath, savegameString);
    _damaged = false;
}

void SavegameStorage::SetAside() {
    const std::optional<int> number = MakeRoomForACopy();
    if (!number) return _logger.Error("Error setting aside Savegame", "no name is free for a copy of " + _savegamePath);
    const std::string copy = CopyName(*number);
    if (TryWrite(_logger, "Error setting aside Savegame", [&] { _files.Rename(_savegamePath, copy); })) return;
    // Reading it and writing the text is a second way to keep it, for a file that won't move.
    TryWrite(_logger, "Error copying Savegame", [&] { _files.Write(copy, _files.Read(_savegamePath)); });
}

std::optional<int> SavegameStorage::MakeRoomForACopy() {
    std::vector<int> numbers;
    for (int number = 1; number <= KHighestNumber; ++number)
        if (_files.Exists(CopyName(number))) numbers.push_back(number);

    const size_t dropped = numbers.size() - std::min(numbers.size(), KKeptCopies - 1);
    int next = 1;
    for (size_t index = 0; index < numbers.size(); ++index) {
        const std::string copy = CopyName(numbers[index]);
        if (index < dropped)
            TryWrite(_logger, "Error removing a copy of Savegame", [&] { _files.Remove(copy); });
        else if (numbers[index] != next &&
                 TryWrite(_logger, "Error renaming a copy of Savegame", [&] { _files.Rename(copy, CopyName(next)); }))
            ++next;
        else
            // Where it stays, so that a newer copy never gets a lower number than an older one.
            next = numbers[index] + 1;
    }
    // Past an old copy that could not be removed.
    while (next <= KHighestNumber && _files.Exists(CopyName(next))) ++next;
    if (next > KHighestNumber) return std::nullopt;
    return next;
}

std::string SavegameStorage::CopyName(int number) const {
    return fmt::format("{}.damaged-{}", _savegamePath, number);
}

bool TryWrite(ILogger& logger, const char* failure, const std::function<void()>& write) {
    try {
        write();
        return true;
    } catch (const std::exception& error) {
        logger.Error(failure, error.what());
        return false;
    }
}

} // namespace Driftwood
