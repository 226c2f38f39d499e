/*
 * Declares the keeper of the quest chain, which others read as IQuestProvider. Initialize()
 * restores or creates the first model; from then on a completion brings in the next quest, if
 * there is one, without a call from outside. Progress stays in the persistence, and only the live
 * model and the end flag are held here.
 */
#pragma once

#include "meta/quests/IQuestModel.h"
#include "meta/quests/IQuestProvider.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class IAnalyticsService;
class ILevelProgressModel;
class ILogger;
class IQuestsPersistence;
class ISagaMapAnimationsService;

class QuestInitializerModel final : public Implements<IQuestProvider, IInitializable> {
public:
    QuestInitializerModel(const IQuestsConfig& config, const ILevelProgressModel& levelProgress,
                          IQuestsPersistence& persistence, IQuestModelFactory& modelFactory,
                          ISagaMapAnimationsService& mapAnimations, IAnalyticsService& analytics,
                          ITransientDisposer& questDisposer, ILogger& logger);

    void Initialize() override;

    const ReadOnlyProperty<IQuestModel*>& QuestModel() const override { return _questModel; }
    const IQuestsConfig& Config() const override { return _config; }
    int NextQuestId() const override;
    bool AllQuestsComplete() const override { return _allQuestsComplete; }
    bool WaitingForQuestCompletionToProgress() const override;

private:
    // Null after the last quest. The answer depends on the saved id, so Start() moves it on.
    const QuestData* NextQuest() const;
    void Load(int savedId);
    void StartNextQuest();
    void StartAndIntroduceNextQuest();
    void Start(const QuestData& quest);
    void CreateModel(const QuestData& quest);

    const IQuestsConfig& _config;
    const ILevelProgressModel& _levelProgress;
    IQuestsPersistence& _persistence;
    IQuestModelFactory& _modelFactory;
    ISagaMapAnimationsService& _mapAnimations;
    IAnalyticsService& _analytics;
    /// Lasts as long as the current quest.
    ITransientDisposer& _questDisposer;
    ILogger& _logger;

    // Owned through _questDisposer, so a pointer read from here is good only until the value
    // changes.
    ReactiveProperty<IQuestModel*> _questModel;
    // Also true when the last quest was loaded as completed, with or without a model.
    bool _allQuestsComplete = false;
};

} // namespace Driftwood
