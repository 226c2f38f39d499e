/*
 * Connects the goal model to its HUD view, reading the counts on each update and never changing
 * the model. An update ends in Punch(), which runs on as a task after the handler has returned.
 */
#pragma once

#include "gameplay/goals/ILevelGoalModel.h"
#include "platform/di/Implements.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskOwner.h"

namespace Driftwood {

class IAnimationProgressModel;
class IQuestProvider;
class LevelGoalHudView;
class Node;
struct IAnimationConfig;

/// Counts the goals down on the HUD. Each punch is a running animation, so the level is decided only after it.
class LevelGoalPresenter final : public Implements<IInitializable>, public TaskOwner {
public:
    LevelGoalPresenter(LevelGoalHudView& view, const ILevelGoalModel& model, IAnimationProgressModel& animations,
                       IDisposer& disposer, ITransientDisposer& punchDisposer, const IAnimationConfig& config,
                       const IQuestProvider& questProvider)
        : _view(view),
          _model(model),
          _animations(animations),
          _disposer(disposer),
          _punchDisposer(punchDisposer),
          _config(config),
          _questProvider(questProvider) {}

    void Initialize() override;

private:
    void ShowGoalCount();
    void UpdateTargetCount(LevelGoalTargetType goalType);
    // Serves both rows, but with one punch at a time: starting one stops the other.
    Task<> Punch(Node& row);

    LevelGoalHudView& _view;
    const ILevelGoalModel& _model;
    // Not const, because each punch registers here as a running animation.
    IAnimationProgressModel& _animations;
    IDisposer& _disposer;
    // Separate from _disposer, so that clearing it ends the punch and leaves the subscription
    // alone.
    ITransientDisposer& _punchDisposer;
    const IAnimationConfig& _config;
    const IQuestProvider& _questProvider;
};

} // namespace Driftwood
