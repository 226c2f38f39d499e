/*
 * Loads the tutorials and the bubble heights from the config and checks them against each other
 * and the level list. Bad data is reported while loading, at the row and field that caused it.
 * Afterwards the look-ups just read the two maps.
 */
#include "tutorials/pages/TutorialConfig.h"

#include "gameplay/level/ILevelsConfig.h"
#include "platform/assets/ConfigReader.h"
#include "platform/core/EnumNames.h"

#include <fmt/format.h>

namespace Driftwood {

using DialogPosition = TutorialStepSettings::DialogPosition;

TutorialConfig::TutorialConfig(const ConfigReader& reader, const ILevelsConfig& levels) {
    // Read before the tutorials, whose pages are checked against it. If a position is listed
    // twice, the first height stays.
    for (const ConfigReader& row : reader["_tutorialPositionMappings"].Items())
        _tutorialPositionMappings.TryAdd(row["Position"].AsEnum(DialogPosition::Bottom), row.Get<int>("YPosition"));

    for (const ConfigReader& row : reader["_tutorials"].Items()) {
        const auto tutorial = row.As<TutorialSettings>();
        if (!_tutorialsById.TryAdd(tutorial.Id, tutorial)) row["_id"].Fail("expected each tutorial only once");
        // Other tutorial types aren't tied to a level, so their level id goes unchecked.
        if (tutorial.Type == TutorialType::LevelTutorial && !levels.LevelIdToLevelNumber().Contains(tutorial.LevelId))
            row["_levelId"].Fail("expected the id of a level");
        for (const TutorialStepSettings& page : tutorial.Pages)
            if (!_tutorialPositionMappings.Contains(page.Position))
                row["_pages"].Fail("expected only positions that _tutorialPositionMappings lists");
    }
}

const TutorialSettings& TutorialConfig::GetTutorialSettings(TutorialId tutorialId) const {
    // The reference points into the map, so it is good for as long as the config lives.
    if (const TutorialSettings* tutorial = _tutorialsById.Find(tutorialId)) return *tutorial;
    throw std::out_of_range(fmt::format("Tutorial config was not added for level [{}]", ToString(tutorialId)));
}

int TutorialConfig::GetPosition(DialogPosition dialogPosition) const {
    // Tests the pointer and not the height, since 0 is a valid height.
    if (const int* y = _tutorialPositionMappings.Find(dialogPosition)) return *y;
    throw std::out_of_range(fmt::format("Position not tutorial position not mapped for  [{}]",
                                        NameOf(dialogPosition, {"Top", "Middle", "Bottom"})));
}

} // namespace Driftwood
