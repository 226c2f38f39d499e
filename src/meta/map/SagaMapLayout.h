#pragma once

#include "platform/assets/ConfigReader.h"

namespace Driftwood {

class ILevelsConfig;
class IQuestsConfig;

/// Where everything stands on the island, in world units.
struct SagaMapLayout {
    struct Scenery {
        static Scenery Read(const ConfigReader& reader);

        Sprite Picture;
        Vec2 Position;
        /// For clouds, which drift to the left.
        float Speed;
    };

    struct Chapter {
        static Chapter Read(const ConfigReader& reader);

        float Bottom;
        float Top;
        std::vector<Vec2> Levels;
    };

    struct PointOfInterest {
        static PointOfInterest Read(const ConfigReader& reader);

        int Id;
        Vec2 Position;
        Sprite RuinedSprite;
        Vec2 Fog;
        Vec2 CameraFocusBuilding;
    };

    /// Refuses a map that lacks a node for some level, or exactly one building for some quest.
    SagaMapLayout(const ConfigReader& reader, const ILevelsConfig& levels, const IQuestsConfig& quests);

    std::vector<Scenery> Terrain;
    std::vector<Scenery> Clouds;
    /// From the shore up.
    std::vector<Chapter> Chapters;
    std::vector<PointOfInterest> QuestPOIs;
    Vec2 Boat;
    Vec2 BoatOutside;
};

/// The map's sorting orders, back to front. Neighbours share an atlas page where they can, to save draw calls.
namespace MapOrder {
enum : int { Terrain, Buildings, BuildingEffects, ActiveLevel, Levels, Boat, Character, Clouds, Fog };
}

} // namespace Driftwood
