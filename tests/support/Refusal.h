#pragma once

#include "platform/assets/Assets.h"
#include "platform/assets/ConfigReader.h"
#include "platform/storage/DataFolder.h"
#include "support/TestEngine.h"

#include <nlohmann/json.hpp>

namespace Driftwood {

/// Why the game's own file is refused once the value at `pointer` has been replaced.
template <class TConfig, class... TOthers>
std::string Refusal(const std::string& name, const char* pointer, const char* value, const TOthers&... others) {
    Json file = ParseJson(ReadTextFile(TestAssets().PathOf("config/" + name + ".json")));
    file[Json::json_pointer{pointer}] = ParseJson(value);
    try {
        const TConfig config{ConfigReader::Parse(name, JsonText(file)), others...};
    } catch (const std::exception& error) {
        return error.what();
    }
    return "accepted";
}

} // namespace Driftwood
