/*
 * Control starts in InitializeView, which fills the list and wires the buttons, and from then on
 * clicks drive everything. The presenter holds its services, the config and the item pool by
 * reference, and all of them must outlive it.
 */
#pragma once

#include "devtools/savegames/DebugSavegamePanelView.h"
#include "foundation/panels/PanelPresenter.h"

namespace Driftwood {

// Declarations are enough here because the class only holds references to these types. The source
// file includes their headers.
class IDebugSavegameConfig;
class IPlayerPrefsManager;
class ISavegameService;
class ISceneManagementService;

/// Lets a tester swap the savegame for the one in the quick slot, or for a prepared one.
class DebugSavegamePanelPresenter final : public PanelPresenter<DebugSavegamePanelView> {
public:
    DebugSavegamePanelPresenter(IViewPool<DebugSavegamePanelView>& viewPool, IViewPool<DebugSavegameItemView>& itemPool,
                                const IDebugSavegameConfig& config, ISavegameService& savegames,
                                IPlayerPrefsManager& playerPrefs, ISceneManagementService& scenes, IDisposer& disposer)
        : PanelPresenter(viewPool, disposer),
          _itemPool(itemPool),
          _config(config),
          _savegames(savegames),
          _playerPrefs(playerPrefs),
          _scenes(scenes) {}

private:
    void InitializeView() override;
    // Replaces whatever the slot held before.
    void QuickSave();
    void QuickLoad();
    // Shared by the quick slot and the prepared entries. On success it clears the panel stack,
    // closes this panel and reloads the scene, in that order.
    void Load(const std::string& savegame);

    // Supplies the rows of the list. The pool for the panel itself goes to the base class.
    IViewPool<DebugSavegameItemView>& _itemPool;
    const IDebugSavegameConfig& _config;
    ISavegameService& _savegames;
    IPlayerPrefsManager& _playerPrefs;
    ISceneManagementService& _scenes;
};

} // namespace Driftwood
