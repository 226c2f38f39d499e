/*
 * Offers one debug method that deletes all stored settings. The engine is looked up at the click,
 * so the container keeps no reference to it.
 */
#pragma once

#include "devtools/cheats/CheatContainer.h"
#include "platform/Engine.h"
#include "platform/storage/StoredSettings.h"

namespace Driftwood {

class PlayerPrefsCheatContainer final : public CheatContainer {
public:
    static constexpr const char* KCategoryName = "Player Prefs";

    PlayerPrefsCheatContainer() : CheatContainer(KCategoryName) {
        AddMethod("ClearPlayerPrefs", [] { Engine::Current().Settings().DeleteAll(); });
    }
};

} // namespace Driftwood
