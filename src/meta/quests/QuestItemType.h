#pragma once

#include "platform/core/EnumNames.h"

namespace Driftwood {

/// The kinds of quest resource. The value is also the key in the savegame and the sub type of the resource's tiles.
enum class QuestItemType { Banana, Sticks, Rope, Pot, WaterPouch };

inline std::string ToString(QuestItemType type) {
    return NameOf(type, {"Banana", "Sticks", "Rope", "Pot", "WaterPouch"});
}

} // namespace Driftwood
