#pragma once

#include "devtools/leveleditor/LevelDataStats.h"
#include "platform/scene/Node.h"

#include <optional>

namespace Driftwood {

class ILevelsConfig;
class ITilesConfig;
class TileView;

/// The level that an editor is working on, and its brush. The game itself never creates one.
class LevelEditorView final : public View {
public:
    LevelEditorView(Node& node, std::string levelsFolderPath, const ILevelsConfig& levels, const ITilesConfig& tiles)
        : View(node),
          LevelsConfig(levels),
          TilesConfig(tiles),
          LevelsFolderPath(std::move(levelsFolderPath)),
          TilesParent(node.AddChild("Tiles")),
          TemporaryParent(node.AddChild("Temporary")) {}

    const ILevelsConfig& LevelsConfig;
    const ITilesConfig& TilesConfig;
    const std::string LevelsFolderPath;
    Node& TilesParent;
    Node& TemporaryParent;

    Driftwood::LevelData LevelData;
    std::optional<Driftwood::LevelDataStats> LevelDataStats;
    bool IsDirty = false;

    Handle<TileView> PreviewTile;
    Driftwood::ElementType ElementType{};
    Vec3Int BoardPosition;
    Vec2Int TileSize{2, 2};
    MatchableTileModifierType TileModifierType{};
    /// -1 has it dealt at random.
    int TileType = -1;
    /// The modifier's number, such as a bomb's turns.
    int IntProperty = 0;
};

} // namespace Driftwood
