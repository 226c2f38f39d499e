#pragma once

#include "gameplay/goals/LevelGoalType.h"
#include "platform/core/Math.h"
#include "platform/core/OrderedMap.h"

#include <string>

namespace Driftwood {

class ConfigReader;

namespace GameplayConstants {
inline constexpr int TileMatchAmount = 3;
inline constexpr int BombTileWarningMinTurns = 3;
/// How many faces there are. Levels are checked against it before any other configuration is known.
inline constexpr int TileTypeCount = 18;
} // namespace GameplayConstants

enum class ElementType { MatchableTile, IceTile, QuestResource };
enum class LevelDifficulty { Normal, Hard };

namespace MatchableTileProperties {
/// An index into the faces, or -1 to have it dealt.
inline constexpr const char* TileType = "TileType";
inline constexpr const char* Mystery = "Mystery";
inline constexpr const char* Frozen = "Frozen";
/// The countdown in turns.
inline constexpr const char* Bomb = "Bomb";
} // namespace MatchableTileProperties

/// One tile as it was authored.
struct BoardElementData {
    static BoardElementData Read(const ConfigReader& reader);

    /// Null if there is no such property.
    const int* TryGetIntProperty(const std::string& name) const { return IntProperties.Find(name); }
    const bool* TryGetBoolProperty(const std::string& name) const { return BoolProperties.Find(name); }

    Driftwood::ElementType ElementType{};
    /// The lower left corner in grid units, and the layer, 0 being the lowest.
    Vec3Int Position;
    Vec2Int Size{2, 2};
    OrderedMap<std::string, int> IntProperties;
    OrderedMap<std::string, bool> BoolProperties;
};

struct LevelData {
    /// Refuses a board that can't be dealt in whole triples, or has two tiles on one cell.
    static LevelData Read(const ConfigReader& reader);

    /// The types that elements fix, in their order and with repeats.
    std::vector<int> FixedTypes() const;
    int MatchableCount() const;

    /// Fixed types included.
    int NumberOfTileTypes = 4;
    LevelGoalType LevelGoal{};
    Driftwood::LevelDifficulty LevelDifficulty{};
    /// In board order.
    std::vector<BoardElementData> Elements;
    /// The score for each star, the first star first.
    std::vector<int> StarsScoreRequirement;
};

namespace LevelDifficultyExtensions {

/// The difficulty's name in its colour.
std::string Colorize(LevelDifficulty levelDifficulty);
/// Empty for a normal level.
std::string ToHeaderString(LevelDifficulty levelDifficulty);

} // namespace LevelDifficultyExtensions
} // namespace Driftwood
