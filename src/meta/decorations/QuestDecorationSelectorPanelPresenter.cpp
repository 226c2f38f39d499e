/*
 * Runs the decoration panel from the model's announcement of a quest to the player's confirmation.
 * ShowOptions fills and wires the cards, opens the panel and keeps the mask over the building. A
 * tap goes through Preview, which changes the building's sprite and the model's selection, and
 * that selection marks the chosen card. The choice is stored when the confirm button calls Apply.
 */
#include "meta/decorations/QuestDecorationSelectorPanelPresenter.h"

#include "meta/quests/IQuestsConfig.h"

namespace Driftwood {

QuestDecorationSelectorPanelPresenter::QuestDecorationSelectorPanelPresenter(
    IViewPool<QuestDecorationSelectorPanelView>& viewPool, IDisposer& disposer, SagaMapView& map,
    GameCameraView& camera, IQuestDecorationModel& model, const IQuestsConfig& config, ITransientDisposer& showing)
    : PanelPresenter(viewPool, disposer),
      _map(map),
      _camera(camera),
      _model(model),
      _config(config),
      _showing(showing) {}

void QuestDecorationSelectorPanelPresenter::Initialize() {
    _model.ShowDecorations().Subscribe(_disposer, [this](int questId) { ShowOptions(questId); });
}

void QuestDecorationSelectorPanelPresenter::ShowOptions(int questId) {
    // Drops the last showing's subscriptions first; otherwise its handlers, which hold the old
    // quest id, would run beside the new ones.
    _showing.Clear();
    const std::vector<Sprite>& options = _config.Quests().At(questId).DecorationOptions;
    for (int option = 0; option < std::ssize(options); ++option) {
        // In range because the view makes as many cards as the longest option list needs.
        QuestDecorationItemView& item = *View().QuestDecorationItemViews()[option];
        item.SetDecorationImage(options[option]);
        item.SelectButton().OnButtonClicked().Subscribe(_showing,
                                                        [this, questId, option] { Preview(questId, option); });
        _model.SelectedDecoration().Subscribe(
            _showing, [&item, option](int selected) { item.SetIsSelected(selected == option); });
    }
    // First lets one click through, so a quick second click can't apply and close again.
    View().ConfirmButton().OnButtonClicked().First().Subscribe(_showing, [this] {
        _model.Apply();
        Close();
    });
    OpenWithoutFx();

    // Every frame, because the map may still be gliding and the window may be resized.
    const Node& building = _map.QuestPOIs().At(questId)->QuestAnimation().Transform();
    Engine::Current().OnLateUpdate().Subscribe(_showing, [this, &building] {
        View().InvertedMaskRect().SetAnchoredPosition(
            _camera.FromMainWorldToRectTransformUI(building, View().ParentInvertedMaskRect()));
    });
    // The model has already selected the stored look, so this puts it on the building.
    Preview(questId, _model.SelectedDecoration().Value());
}

void QuestDecorationSelectorPanelPresenter::Preview(int questId, int option) {
    _map.QuestPOIs().At(questId)->QuestAnimation().SetDecoration(_config.GetDecorationSprite(questId, option));
    _model.Select(option);
}

} // namespace Driftwood
