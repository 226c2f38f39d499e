#include "foundation/savegame/SavegameStorage.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <limits>

namespace Driftwood {
namespace {

constexpr std::string_view KCopyInfix = ".damaged-";
/// With the one being made. Enough to look back over a few damages, and the folder stays small.
constexpr size_t KKeptCopies = 3;

/// Runs one step; if it throws, notes why and returns false.
bool Attempt(std::vector<std::string>& failures, const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        failures.emplace_back(error.what());
        return false;
    }
}

} // namespace

void SavegameStorage::Save(const std::string& savegameString) {
    // Once kept, the old text is safe, also when the file can't be replaced and this runs again at every save.
    if (_damaged && SavegameExists() && SetAside()) _damaged = false;
    _files.Write(_savegamePath, savegameString);
    _damaged = false;
}

bool SavegameStorage::SetAside() {
    std::vector<std::string> failures;
    std::vector<int> numbers;
    bool kept = false;
    if (Attempt(failures, [&] { numbers = CopyNumbers(); })) {
        // A file that could be neither moved nor replaced was copied at an earlier start, and another copy of it
        // would push out an older one.
        kept = !numbers.empty() && HoldsTheFile(numbers.back());
        if (!kept) {
            const std::string copy = CopyName(MakeRoomForACopy(numbers, failures));
            // Reading it and writing the text is a second way to keep it, for a file that won't move.
            kept = Attempt(failures, [&] { _files.Rename(_savegamePath, copy); }) ||
                   Attempt(failures, [&] { _files.Write(copy, _files.Read(_savegamePath)); });
        }
    }
    // One error, since each is a crash report.
    if (!failures.empty())
        _logger.Error("Error setting aside Savegame",
                      fmt::format("{} {}:\n{}", _savegamePath, kept ? "was kept, but" : "was not kept",
                                  fmt::join(failures, "\n")));
    return kept;
}

int SavegameStorage::MakeRoomForACopy(const std::vector<int>& numbers, std::vector<std::string>& failures) {
    const size_t dropped = numbers.size() - std::min(numbers.size(), KKeptCopies - 1);
    int next = 1;
    for (size_t index = 0; index < numbers.size(); ++index) {
        const std::string copy = CopyName(numbers[index]);
        if (index < dropped && Attempt(failures, [&] { _files.Remove(copy); })) continue;
        if (numbers[index] != next && Attempt(failures, [&] { _files.Rename(copy, CopyName(next)); }))
            ++next;
        else
            // It stays where it is, and every newer copy goes above it: the highest number is always the newest,
            // and no copy is ever renamed onto another.
            next = numbers[index] + 1;
    }
    return next;
}

std::vector<int> SavegameStorage::CopyNumbers() const {
    const std::string prefix = fmt::format("{}{}", _savegamePath, KCopyInfix);
    std::vector<int> numbers;
    for (const std::string& name : _files.Names()) {
        if (!name.starts_with(prefix)) continue;
        int number = 0;
        std::from_chars(name.data() + prefix.size(), name.data() + name.size(), number);
        // Only the names that CopyName gives: "damaged-07" or "damaged-1.tmp" are someone else's, and so is a number
        // with none above it, since a copy that stays pushes the next one above it.
        if (number > 0 && number < std::numeric_limits<int>::max() && name == CopyName(number))
            numbers.push_back(number);
    }
    std::ranges::sort(numbers);
    return numbers;
}

bool SavegameStorage::HoldsTheFile(int number) const {
    try {
        return _files.Read(CopyName(number)) == _files.Read(_savegamePath);
    } catch (const std::exception&) {
        // As a folder can't, and then there is nothing to compare.
        return false;
    }
}

std::string SavegameStorage::CopyName(int number) const {
    return fmt::format("{}{}{}", _savegamePath, KCopyInfix, number);
}

bool TryWrite(ILogger& logger, const char* failure, const std::function<void()>& write) {
    std::vector<std::string> reasons;
    if (Attempt(reasons, write)) return true;
    logger.Error(failure, reasons.front());
    return false;
}

} // namespace Driftwood
