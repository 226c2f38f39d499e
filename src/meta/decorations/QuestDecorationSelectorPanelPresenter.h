/*
 * Declares the panel's presenter, which links the model's choice to the cards, the building on the
 * map and the camera that places the mask.
 */
#pragma once

#include "foundation/camera/GameCameraView.h"
#include "foundation/panels/PanelPresenter.h"
#include "meta/decorations/IQuestDecorationModel.h"
#include "meta/decorations/QuestDecorationSelectorPanelView.h"
#include "meta/map/SagaMapView.h"

namespace Driftwood {

/// Previews each tapped look on the building itself. Only confirming closes it.
class QuestDecorationSelectorPanelPresenter final : public PanelPresenter<QuestDecorationSelectorPanelView> {
public:
    QuestDecorationSelectorPanelPresenter(IViewPool<QuestDecorationSelectorPanelView>& viewPool, IDisposer& disposer,
                                          SagaMapView& map, GameCameraView& camera, IQuestDecorationModel& model,
                                          const IQuestsConfig& config, ITransientDisposer& showing);

    void Initialize() override;

private:
    // Empty, as the cards depend on the quest and are filled by ShowOptions at each showing.
    void InitializeView() override {}
    void ShowOptions(int questId);
    void Preview(int questId, int option);

    SagaMapView& _map;
    GameCameraView& _camera;
    IQuestDecorationModel& _model;
    const IQuestsConfig& _config;
    // Holds the subscriptions of one showing and is cleared when the next begins.
    ITransientDisposer& _showing;
};

} // namespace Driftwood
