/*
 * Builds one JSON snapshot from what the driver reports: the scene, targets, texts, tiles on the
 * board and in the bar, the savegame and an error count. Board tiles carry their geometry and a
 * point on the screen; bar tiles carry only their identity and whether they are cleared.
 */
#include "driver/Look.h"

#include "driver/Driver.h"
#include "foundation/savegame/ISavegameService.h"
#include "gameplay/tiles/ITileModel.h"

#include <nlohmann/json.hpp>

namespace Driftwood {
namespace {

Json Describe(const ITileModel& tile) {
    return {{"id", tile.Id()},
            {"element", tile.ElementType()},
            {"type", tile.SubType()},
            {"modifier", MatchableTileModifierTypeExtensions::GetModifierType(tile)}};
}

Json DescribeOnBoard(const ITileModel& tile, const Driver& driver) {
    const std::optional<Vec2> tapPoint = driver.TapPointOf(tile);
    // Without a tap point the tile's position stands in, so x and y are present either way;
    // "tappable" tells the two cases apart.
    const Vec2 point = tapPoint.value_or(driver.PositionOf(tile));
    Json described = Describe(tile);
    described.update({{"cell", {tile.Position().x, tile.Position().y, tile.Position().z}},
                      {"size", {tile.Size().x, tile.Size().y}},
                      {"blocked", tile.IsBlocked().Value()},
                      {"tappable", tapPoint.has_value()},
                      {"x", std::lround(point.x)},
                      {"y", std::lround(point.y)}});
    return described;
}

} // namespace

Json Look(Driver& driver) {
    Json look{{"scene", driver.Scene()}, {"busy", driver.IsBusy()}, {"panels", driver.Panels()}};
    // Each array is filled before the next key is added, so no reference into the object is used
    // after it has grown.
    Json& targets = look["targets"] = Json::array();
    for (const auto& [name, point] : driver.Targets())
        targets.push_back({{"name", name}, {"x", std::lround(point.x)}, {"y", std::lround(point.y)}});
    Json& texts = look["texts"] = Json::array();
    for (const auto& [name, text] : driver.Texts()) texts.push_back({{"name", name}, {"text", text}});
    Json& tiles = look["tiles"] = Json::array();
    for (const ITileModel* tile : driver.BoardTiles()) tiles.push_back(DescribeOnBoard(*tile, driver));
    Json& bar = look["bar"] = Json::array();
    for (const ITileModel* tile : driver.BarTiles()) bar.emplace_back(Describe(*tile))["cleared"] = tile->Cleared();
    const auto* savegame = driver.TryResolve<ISavegameService>();
    // With no savegame service the key stays, holding null.
    look["save"] = savegame ? ParseJson(savegame->GetSavegameJsonString()) : Json{};
    look["errors"] = driver.Errors().size();
    return look;
}

} // namespace Driftwood
