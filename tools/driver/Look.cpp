#include "driver/Look.h"

#include "driver/Driver.h"
#include "foundation/savegame/ISavegameService.h"

#include <nlohmann/json.hpp>

namespace Driftwood {

Json Look(Driver& driver) {
    Json look{{"scene", driver.Scene()}, {"busy", driver.IsBusy()}, {"panels", driver.Panels()}};
    Json& targets = look["targets"] = Json::array();
    for (const auto& [name, point] : driver.Targets())
        targets.push_back({{"name", name}, {"x", std::lround(point.x)}, {"y", std::lround(point.y)}});
    Json& texts = look["texts"] = Json::array();
    for (const auto& [name, text] : driver.Texts()) texts.push_back({{"name", name}, {"text", text}});
    look["tiles"] = Json::array();
    look["bar"] = Json::array();
    const auto* savegame = driver.TryResolve<ISavegameService>();
    look["save"] = savegame ? ParseJson(savegame->GetSavegameJsonString()) : Json{};
    look["errors"] = driver.Errors().size();
    return look;
}

} // namespace Driftwood
