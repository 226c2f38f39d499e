/*
 * Reads the island map from config and checks it against the levels and quests. The nested types
 * fill themselves from a reader, and the constructor gathers them into plain lists that
 * SagaMapView turns into nodes. The checks run last, once chapters and buildings are loaded.
 */
#include "meta/map/SagaMapLayout.h"

#include "gameplay/level/ILevelsConfig.h"
#include "meta/quests/IQuestsConfig.h"

#include <fmt/format.h>

namespace Driftwood {

SagaMapLayout::Scenery SagaMapLayout::Scenery::Read(const ConfigReader& reader) {
    // The values are matched to the fields by position, so this order must follow the struct. A
    // piece without a speed gets 0 and stands still.
    return {reader.Get<Sprite>("_sprite"), reader.Get<Vec2>("_position"), reader.Get("_speed", 0.0f)};
}

SagaMapLayout::Chapter SagaMapLayout::Chapter::Read(const ConfigReader& reader) {
    return {reader.Get<float>("_bottom"), reader.Get<float>("_top"), reader.Get<std::vector<Vec2>>("_levels")};
}

SagaMapLayout::PointOfInterest SagaMapLayout::PointOfInterest::Read(const ConfigReader& reader) {
    return {reader.Get<int>("_id"), reader.Get<Vec2>("_position"), reader.Get<Sprite>("_ruinedSprite"),
            reader.Get<Vec2>("_fog"), reader.Get<Vec2>("_cameraFocusBuilding")};
}

SagaMapLayout::SagaMapLayout(const ConfigReader& reader, const ILevelsConfig& levels, const IQuestsConfig& quests)
    : Terrain(reader.Get<std::vector<Scenery>>("_terrain")),
      Clouds(reader.Get<std::vector<Scenery>>("_clouds")),
      Chapters(reader.Get<std::vector<Chapter>>("_chapters")),
      QuestPOIs(reader.Get<std::vector<PointOfInterest>>("_questPOIs")),
      Boat(reader.Get<Vec2>("_boat")),
      BoatOutside(reader.Get<Vec2>("_boatOutside")) {
    int nodeCount = 0;
    for (const Chapter& chapter : Chapters) nodeCount += static_cast<int>(chapter.Levels.size());
    // Spare nodes pass: 45 nodes for 40 levels are accepted, 39 are not.
    if (nodeCount < levels.LevelCount())
        reader["_chapters"].Fail(fmt::format("expected a node for each of the {} levels", levels.LevelCount()));
    // Catches a missing building as well as a doubled id, since the view keys its buildings by id
    // and a second one would replace the first.
    for (const auto& [id, quest] : quests.Quests())
        if (std::ranges::count(QuestPOIs, id, &PointOfInterest::Id) != 1)
            reader["_questPOIs"].Fail(fmt::format("expected exactly one building for quest {}", id));
}

} // namespace Driftwood
