/*
 * Keeps one quest model alive at a time and moves the player along the chain. At start it resumes
 * the saved quest or opens the next one. When a model publishes its completion, it is withdrawn,
 * its disposer is cleared, and the following quest is written to the savegame before its own model
 * is built. Which quest follows is not stored here but derived from the saved id.
 */
#include "meta/quests/QuestInitializerModel.h"

#include "foundation/logging/ILogger.h"
#include "levelflow/progress/ILevelProgressModel.h"
#include "meta/actions/ISagaMapAnimationsService.h"
#include "meta/quests/IQuestsConfig.h"
#include "meta/quests/IQuestsPersistence.h"
#include "services/analytics/IAnalyticsService.h"

#include <fmt/format.h>

namespace Driftwood {

QuestInitializerModel::QuestInitializerModel(const IQuestsConfig& config, const ILevelProgressModel& levelProgress,
                                             IQuestsPersistence& persistence, IQuestModelFactory& modelFactory,
                                             ISagaMapAnimationsService& mapAnimations, IAnalyticsService& analytics,
                                             ITransientDisposer& questDisposer, ILogger& logger)
    : _config(config),
      _levelProgress(levelProgress),
      _persistence(persistence),
      _modelFactory(modelFactory),
      _mapAnimations(mapAnimations),
      _analytics(analytics),
      _questDisposer(questDisposer),
      _logger(logger.SetTag("Quests")) {}

void QuestInitializerModel::Initialize() {
    const int savedId = _persistence.CurrentQuest().Value();
    if (savedId == KNoQuest)
        StartNextQuest();
    else
        Load(savedId);
}

int QuestInitializerModel::NextQuestId() const {
    const QuestData* next = NextQuest();
    return next ? next->ID : KNoQuest;
}

bool QuestInitializerModel::WaitingForQuestCompletionToProgress() const {
    const IQuestModel* quest = _questModel.Value();
    // Strictly less, because a level counts as won once the current level has passed it: target 20
    // counts from 21 on.
    return quest && quest->CompletionLevel() < _levelProgress.CurrentLevel().Value() && !_persistence.IsComplete();
}

const QuestData* QuestInitializerModel::NextQuest() const {
    // Relies on ascending ids: the first one above the saved id is the nearest. With 3 saved and
    // quests 1, 3 and 6 it is 6. With KNoQuest it is the first quest, since ids start at 0.
    for (const auto& [id, quest] : _config.Quests())
        if (id > _persistence.CurrentQuest().Value()) return &quest;
    return nullptr;
}

void QuestInitializerModel::Load(int savedId) {
    const QuestData* quest = _config.Quests().Find(savedId);
    if (!quest) {
        _logger.Error(fmt::format("The saved quest {} does not exist", savedId));
        return StartAndIntroduceNextQuest();
    }
    // Quests have been added since the player completed what was then the last.
    if (_persistence.IsComplete() && NextQuest()) return StartAndIntroduceNextQuest();

    _allQuestsComplete = _persistence.IsComplete();
    if (_persistence.Fits(*quest)) return CreateModel(*quest);

    _logger.Error(fmt::format("The saved resources don't fit quest {}", savedId));
    // Starting a completed quest afresh would pay its rewards a second time.
    if (!_allQuestsComplete) Start(*quest);
}

void QuestInitializerModel::StartNextQuest() {
    _questDisposer.Clear();
    if (const QuestData* next = NextQuest())
        Start(*next);
    else
        _allQuestsComplete = true;
}

void QuestInitializerModel::StartAndIntroduceNextQuest() {
    // Looked up first, because starting the quest moves the saved id on and NextQuest() would then
    // skip one. The queue entry comes after StartNextQuest(), which clears the disposer it is
    // bound to.
    const QuestData* next = NextQuest();
    StartNextQuest();
    if (!next) return;
    _mapAnimations.PostAnimationActionQueue().Enqueue(_questDisposer, [this, next] {
        _mapAnimations.StartQuest(*next);
        return Task<>{};
    });
}

void QuestInitializerModel::Start(const QuestData& quest) {
    // The savegame must hold the quest first: the model's constructor takes its counts and stashes
    // from there.
    _persistence.NewQuest(quest.ID, quest);
    CreateModel(quest);
    _analytics.QuestStart(quest.ID);
}

void QuestInitializerModel::CreateModel(const QuestData& quest) {
    IQuestModel& model = _modelFactory.CreateOwnedBy(_questDisposer, _questDisposer, quest);
    _questModel.SetValue(&model);
    model.OnCompletion().First().Subscribe(_questDisposer, [this] {
        // Observers let go of the model before StartNextQuest() clears the disposer that owns it.
        _questModel.SetValue(nullptr);
        StartNextQuest();
    });
}

} // namespace Driftwood
