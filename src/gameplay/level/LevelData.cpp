/*
 * Reads authored levels from configuration and refuses those that break a rule of the board.
 * LevelData::Read takes the level's own settings, then reads the elements one by one, and each
 * element checks its own size and tile type. Rules that span the board, such as unique cells and
 * whole triples, are checked on the way or once the list is complete. A broken rule is reported
 * through the reader of the entry or list at fault. The file also turns a difficulty into text.
 */
#include "gameplay/level/LevelData.h"

#include "foundation/extensions/StringExtensions.h"
#include "foundation/localization/ScriptLocalization.h"
#include "meta/quests/QuestItemType.h"
#include "platform/assets/ConfigReader.h"
#include "platform/core/Errors.h"

#include <fmt/format.h>
#include <set>

namespace Driftwood {
namespace {

using GameplayConstants::TileMatchAmount;

// Bounds x and y on both sides of zero, and the layer from 0 up. It also caps the number of tile
// types.
constexpr int KFarthestCell = 10'000;

template <class T>
OrderedMap<std::string, T> ReadProperties(const ConfigReader& element, std::string_view list) {
    // A missing list gives an empty map, while a name that appears twice in one list is refused
    // instead of overwriting the first value.
    OrderedMap<std::string, T> properties;
    if (!element.Has(list)) return properties;
    for (const ConfigReader& property : element[list].Items())
        if (!properties.TryAdd(property.Get<std::string>("_name"), property.Get<T>("_value")))
            property["_name"].Fail("expected a name that the element has not used yet");
    return properties;
}

// A matchable tile must have a TileType, and -1 is allowed for it, so with 18 faces the range is
// -1 to 17. Other elements may leave the property out. If a quest resource has it, the value is a
// QuestItemType and starts at 0.
void CheckTileType(const BoardElementData& element, const ConfigReader& reader) {
    const int* type = element.TryGetIntProperty(MatchableTileProperties::TileType);
    const bool isResource = element.ElementType == ElementType::QuestResource;
    const int lowest = isResource ? 0 : -1;
    const int highest = isResource ? static_cast<int>(QuestItemType::WaterPouch) : GameplayConstants::TileTypeCount - 1;
    // The range is tested if the property exists; if it is missing, only a matchable tile fails.
    if (type ? *type < lowest || *type > highest : element.ElementType == ElementType::MatchableTile)
        reader.Fail(fmt::format("expected a TileType from {} to {}", lowest, highest));
}

// Relies on CheckTileType having passed for each element, so it must run after the whole list is
// read.
void CheckDeal(const LevelData& level, const ConfigReader& elements) {
    const int matchable = level.MatchableCount();
    if (matchable % TileMatchAmount != 0) elements.Fail("expected whole triples of matchable tiles");

    const std::vector<int> fixed = level.FixedTypes();
    int64_t reservedTriples = 0;
    // Rounds the count of each distinct fixed type up to whole triples. Four tiles of one type and
    // one of another reserve (4 + 2) / 3 = 2 and (1 + 2) / 3 = 1 triples, so the board needs at
    // least nine matchable tiles.
    for (const int type : std::set(fixed.begin(), fixed.end()))
        reservedTriples += (std::ranges::count(fixed, type) + TileMatchAmount - 1) / TileMatchAmount;
    // The pointer is not tested for null because CheckTileType has refused any matchable tile
    // without a TileType.
    const auto isDealt = [](const BoardElementData& element) {
        return element.ElementType == ElementType::MatchableTile &&
               *element.TryGetIntProperty(MatchableTileProperties::TileType) < 0;
    };
    if (reservedTriples > matchable / TileMatchAmount ||
        std::ranges::count_if(level.Elements, isDealt) + std::ssize(fixed) > matchable)
        elements.Fail("expected enough matchable tiles to make whole triples of the fixed types");
    // With no fixed type to fall back on, a count of 0 would leave nothing to deal. A board
    // without matchable tiles passes.
    if (matchable > 0 && fixed.empty() && level.NumberOfTileTypes < 1) elements.Fail("expected a tile type to deal");
}

} // namespace

BoardElementData BoardElementData::Read(const ConfigReader& reader) {
    const ConfigReader position = reader["_position"];
    BoardElementData element{reader["_elementType"].AsEnum(ElementType::QuestResource),
                             {position["x"].InRange(-KFarthestCell, KFarthestCell),
                              position["y"].InRange(-KFarthestCell, KFarthestCell),
                              position["z"].InRange(0, KFarthestCell)},
                             reader.Get<Vec2Int>("_size"),
                             ReadProperties<int>(reader, "_intProperties"),
                             ReadProperties<bool>(reader, "_boolProperties")};
    if (element.Size.x != element.Size.y || element.Size.x < 2 || element.Size.x > 4)
        reader["_size"].Fail("expected 2 by 2, 3 by 3 or 4 by 4");
    CheckTileType(element, reader);
    return element;
}

// An absent optional key keeps the default of the struct, so a level that gives no number of tile
// types has 4.
LevelData LevelData::Read(const ConfigReader& reader) {
    LevelData level;
    if (reader.Has("_numberOfTileTypes"))
        level.NumberOfTileTypes = reader["_numberOfTileTypes"].InRange(0, KFarthestCell);
    if (reader.Has("_levelGoal")) level.LevelGoal = reader["_levelGoal"].AsEnum(LevelGoalType::ClearAllIceTiles);
    if (reader.Has("_levelDifficulty"))
        level.LevelDifficulty = reader["_levelDifficulty"].AsEnum(LevelDifficulty::Hard);
    level.StarsScoreRequirement = reader.Get<std::vector<int>>("_starsScoreRequirement", {});

    const ConfigReader elements = reader["_elements"];
    // The layer is part of the cell, so tiles may share x and y on different layers. Only the
    // corner is compared, not the area that the size covers.
    std::set<Vec3Int> cells;
    for (const ConfigReader& element : elements.Items())
        if (!cells.insert(level.Elements.emplace_back(BoardElementData::Read(element)).Position).second)
            element["_position"].Fail("expected a cell that no other element has");
    if (level.Elements.empty()) elements.Fail("expected at least one element");
    CheckDeal(level, elements);
    return level;
}

std::vector<int> LevelData::FixedTypes() const {
    std::vector<int> fixed;
    // A missing type and -1 add nothing. 0 is a real type, hence the comparison with >= 0.
    for (const BoardElementData& element : Elements)
        if (const int* type = element.TryGetIntProperty(MatchableTileProperties::TileType); type && *type >= 0)
            fixed.push_back(*type);
    return fixed;
}

int LevelData::MatchableCount() const {
    return static_cast<int>(std::ranges::count(Elements, ElementType::MatchableTile, &BoardElementData::ElementType));
}

std::string LevelDifficultyExtensions::Colorize(LevelDifficulty levelDifficulty) {
    // The name comes from the localization, unlike the fixed text of ToHeaderString.
    switch (levelDifficulty) {
    case LevelDifficulty::Hard: return StringExtensions::Colorize(ScriptLocalization::difficulty_hard(), "FF3D3DFF");
    case LevelDifficulty::Normal:
        return StringExtensions::Colorize(ScriptLocalization::difficulty_normal(), "3DFF66FF");
    }
    throw ArgumentOutOfRange("levelDifficulty", levelDifficulty);
}

std::string LevelDifficultyExtensions::ToHeaderString(LevelDifficulty levelDifficulty) {
    switch (levelDifficulty) {
    case LevelDifficulty::Hard: return "Hard";
    case LevelDifficulty::Normal: return "";
    }
    throw ArgumentOutOfRange("levelDifficulty", levelDifficulty);
}

} // namespace Driftwood
