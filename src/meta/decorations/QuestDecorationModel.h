/*
 * Holds the player's choice of look for a quest's building and saves it on request. Show loads the
 * stored index, makes it the selection and then announces the quest. Select changes the selection
 * in memory. Apply writes it for the quest last shown, so Show must come first.
 */
#pragma once

#include "meta/decorations/IQuestDecorationModel.h"
#include "meta/quests/IQuestsConfig.h"
#include "meta/quests/IQuestsPersistence.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class QuestDecorationModel final : public Implements<IQuestDecorationModel> {
public:
    QuestDecorationModel(IQuestsPersistence& persistence, const IQuestsConfig& config)
        : _persistence(persistence), _config(config) {}

    const Stream<int>& ShowDecorations() const override { return _showDecorations; }
    const ReadOnlyProperty<int>& SelectedDecoration() const override { return _selectedDecoration; }
    void Apply() override { _persistence.UpdateLevelAppliedDecoration(_questId, _selectedDecoration.Value()); }
    void Select(int decorationIndex) override { _selectedDecoration.SetValue(decorationIndex); }

    void Show(int questId) override {
        _questId = questId;
        Select(GetDecoration(questId));
        // Published last, because a subscriber may read SelectedDecoration at once.
        _showDecorations.Publish(questId);
    }

    int GetDecoration(int questId) const override {
        const int stored = _persistence.LevelAppliedDecoration().ValueOr(questId, 0);
        // An index outside the options falls back to 0: with three options 2 is kept, but 3 and -1
        // become 0.
        return stored >= 0 && stored < std::ssize(_config.Quests().At(questId).DecorationOptions) ? stored : 0;
    }

private:
    IQuestsPersistence& _persistence;
    const IQuestsConfig& _config;
    Subject<int> _showDecorations;
    ReactiveProperty<int> _selectedDecoration;
    int _questId = 0;
};

} // namespace Driftwood
