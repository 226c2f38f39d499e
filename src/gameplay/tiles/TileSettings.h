#pragma once

#include "platform/assets/ConfigReader.h"

namespace Driftwood {

/// A face, or a quest resource on a tile.
struct TileSettings {
    static TileSettings Read(const ConfigReader& reader) {
        return {reader.Get<Driftwood::Sprite>("_sprite"), reader.Get<Color>("_mainColor")};
    }

    Driftwood::Sprite Sprite;
    /// For its trail and its burst.
    Color MainColor;
};

} // namespace Driftwood
