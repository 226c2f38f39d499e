/*
 * Carries a savegame out of the running game and into it as text, by way of the system clipboard.
 * Both services are captured by reference and must outlive the container.
 */
#pragma once

#include "devtools/cheats/CheatContainer.h"
#include "foundation/savegame/ISavegameService.h"
#include "foundation/scenes/ISceneManagementService.h"
#include "platform/Engine.h"
#include "platform/device/ISystem.h"

namespace Driftwood {

class SavegameCheatContainer final : public CheatContainer {
public:
    static constexpr const char* KCategoryName = "Savegame";

    SavegameCheatContainer(ISavegameService& savegames, ISceneManagementService& scenes)
        : CheatContainer(KCategoryName) {
        AddMethod("CopySavegameToClipboard",
                  [&savegames] { Engine::Current().System().SetClipboard(savegames.GetSavegameJsonString()); });
        AddMethod("LoadSavegameFromClipboard", [&savegames, &scenes] {
            // Overwrite reports whether it took the text. The scene is reloaded only on true, so a
            // refused clipboard leaves the current scene running.
            if (savegames.Overwrite(Engine::Current().System().Clipboard())) scenes.ReloadSavegameScene();
        });
    }
};

} // namespace Driftwood
