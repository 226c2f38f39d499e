/*
 * Finds which required paths a savegame's JSON lacks, so that two files can be compared and the
 * holes filled from a new game. The constructor records the missing paths once; comparing,
 * describing and filling all work from those lists and don't look at the tree again.
 */
#include "foundation/savegame/SavegameGaps.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>
#include <span>

namespace Driftwood {
namespace {

constexpr const char* KSections[] = {
    "/Data/Currencies", "/Data/Energy",    "/Data/PowerUpsSavegame", "/Data/Progress", "/Data/Tutorial",
    "/Data/Flags",      "/Data/Analytics", "/Data/Quests",           "/Data/Iaps",
};

constexpr const char* KDetails[] = {
    "/Medadata",
    "/Data/Currencies/Currencies",
    "/Data/Currencies/Currencies/0",
    "/Data/PowerUpsSavegame/InventoryAmount",
    "/Data/PowerUpsSavegame/InventoryAmount/0",
    "/Data/PowerUpsSavegame/InventoryAmount/1",
    "/Data/PowerUpsSavegame/InventoryAmount/2",
    "/Data/PowerUpsSavegame/InventoryAmount/3",
};

std::vector<std::string> MissingOf(std::span<const char* const> paths, const Json& savegame) {
    std::vector<std::string> missing;
    // A null counts as missing. The test for presence comes first, since a const tree can't be
    // indexed by a path it lacks.
    for (const char* path : paths)
        if (const Json::json_pointer pointer{path}; !savegame.contains(pointer) || savegame[pointer].is_null())
            missing.emplace_back(path);
    return missing;
}

} // namespace

SavegameGaps::SavegameGaps(const Json& savegame)
    : _sections(MissingOf(KSections, savegame)), _details(MissingOf(KDetails, savegame)) {}

bool SavegameGaps::AreSmallerThan(const SavegameGaps& other) const {
    // Pairs compare sections first: four missing power-up counts (0, 4) are a smaller loss than
    // one missing section (1, 0).
    return std::pair{_sections.size(), _details.size()} < std::pair{other._sections.size(), other._details.size()};
}

std::string SavegameGaps::Describe() const {
    std::vector<std::string> paths = _sections;
    paths.insert(paths.end(), _details.begin(), _details.end());
    return fmt::format("Missing: {}", fmt::join(paths, ", "));
}

void SavegameGaps::Fill(Json& savegame, const Json& newGame) const {
    for (const auto* paths : {&_sections, &_details})
        for (const std::string& path : *paths) {
            // Parents must come first: the JSON library would turn a null parent into an array
            // when the next path part is a number, as in ".../Currencies/0".
            const Json::json_pointer pointer{path};
            savegame[pointer] = newGame.at(pointer);
        }
}

} // namespace Driftwood
