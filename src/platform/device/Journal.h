#pragma once

#include "platform/core/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace Driftwood {

using JournalValue = std::variant<bool, int64_t, double, std::string>;
using JournalFields = OrderedMap<std::string, JournalValue>;

/// journal.jsonl in the data folder: where the stand-ins write down what a real service would have sent or done.
///
/// A line is {"time", "service", "call", "with": {...}}. When the file gets large, its older half is dropped.
class Journal {
public:
    static constexpr const char* KFileName = "journal.jsonl";

    /// Never fails: the game is more important than its journal.
    static void Write(std::string_view service, std::string_view call, const JournalFields& with = {});

private:
    void Append(const std::string& line);

    std::optional<size_t> _size;
};

} // namespace Driftwood
