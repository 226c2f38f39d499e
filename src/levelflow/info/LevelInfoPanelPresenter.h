/*
 * Connects the level info panel to the progress, energy, quest and shop models. The progress model
 * owns the selection and the payment; this class shows the one and triggers the other, and stores
 * no level of its own. Its subscriptions are made in InitializeView and end with the disposer.
 */
#pragma once

#include "foundation/panels/PanelPresenter.h"
#include "levelflow/info/LevelInfoPanelView.h"

namespace Driftwood {

class EnergyFacade;
class ILevelProgressModel;
class ILevelsConfig;
class IParticlesService;
class IQuestProvider;
class IQuestsConfig;
class ISceneManagementService;
class IShopModel;
struct LevelData;

/// Shows the selected level, and starts it. Open it through ILevelProgressModel::ShowLevelInfo.
class LevelInfoPanelPresenter final : public PanelPresenter<LevelInfoPanelView> {
public:
    LevelInfoPanelPresenter(IViewPool<LevelInfoPanelView>& viewPool, IDisposer& disposer, const EnergyFacade& energy,
                            ISceneManagementService& scenes, ILevelProgressModel& progress,
                            const ILevelsConfig& levelsConfig, const IQuestProvider& questProvider,
                            const IQuestsConfig& questsConfig, IParticlesService& particles, const IShopModel& shop);

private:
    void InitializeView() override;
    void OfferPermanentExtension();
    void SetupView(int level);
    void ShowBestResult(const LevelData& data);
    // Separate from SetupView because the quest's part can go stale while the level stays the
    // same.
    void ShowQuestResource(int level);
    // A coroutine that uses members after its wait, so the presenter must outlive the payment
    // animation.
    Task<> Play();

    // Read for the cost, the discount and whether there are lives; spending them goes through the
    // progress model.
    const EnergyFacade& _energy;
    ISceneManagementService& _scenes;
    ILevelProgressModel& _progress;
    const ILevelsConfig& _levelsConfig;
    const IQuestProvider& _questProvider;
    const IQuestsConfig& _questsConfig;
    IParticlesService& _particles;
    const IShopModel& _shop;
};

} // namespace Driftwood
