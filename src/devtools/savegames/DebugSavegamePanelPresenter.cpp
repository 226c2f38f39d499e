/*
 * Connects the panel's buttons to the savegame service. Quick save writes the current game to the
 * single slot in the player settings, while quick load and the prepared entries both end in Load.
 * The subscriptions and the spawned list items are tied to the same disposer.
 */
#include "devtools/savegames/DebugSavegamePanelPresenter.h"

#include "devtools/savegames/DebugSavegameConfig.h"
#include "foundation/savegame/ISavegameService.h"
#include "foundation/scenes/ISceneManagementService.h"
#include "foundation/settings/IPlayerPrefsManager.h"

namespace Driftwood {

void DebugSavegamePanelPresenter::InitializeView() {
    View().CloseButton().OnButtonClicked().Subscribe(_disposer, [this] { Close(); });
    View().QuickSaveButton().OnButtonClicked().Subscribe(_disposer, [this] { QuickSave(); });
    View().QuickLoadButton().OnButtonClicked().Subscribe(_disposer, [this] { QuickLoad(); });
    for (const DebugSavegameData& prepared : _config.Savegames()) {
        IButton& button = _itemPool.Spawn(_disposer, &View().SavegameListParent()).Button();
        button.SetText(prepared.Name);
        // Captures a reference to the config's entry, not a copy of its text, so the config must
        // outlive the subscription.
        button.OnButtonClicked().Subscribe(_disposer, [this, &prepared] { Load(prepared.Savegame); });
    }
}

void DebugSavegamePanelPresenter::QuickSave() {
    _playerPrefs.SetQuickSavegame(_savegames.GetSavegameJsonString());
}

void DebugSavegamePanelPresenter::QuickLoad() {
    // An empty slot means that there is nothing to load, and the click is ignored.
    if (const std::string savegame = _playerPrefs.QuickSavegame(); !savegame.empty()) Load(savegame);
}

void DebugSavegamePanelPresenter::Load(const std::string& savegame) {
    // If the text is refused, the panel stays open and the scene is not reloaded, so the tester
    // can pick another one.
    if (!_savegames.Overwrite(savegame)) return;
    // The settings that opened this panel belong to the game that has just been replaced.
    Panels().ClearPanelStack();
    Close();
    _scenes.ReloadSavegameScene();
}

} // namespace Driftwood
