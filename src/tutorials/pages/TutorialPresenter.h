/*
 * Declares the presenter that connects the running tutorial with its configured pages and the
 * view. The constructor just stores references; nothing happens until Initialize subscribes to the
 * pool.
 */
#pragma once

#include "platform/di/Implements.h"
#include "platform/reactive/Disposer.h"

namespace Driftwood {

class ITutorialConfig;
class ITutorialModel;
class ITutorialModelPool;
class MatchBarView;
struct TutorialSettings;
struct TutorialStepSettings;
class TutorialView;

/// Shows the pages of the tutorial that started last.
class TutorialPresenter final : public Implements<IInitializable> {
public:
    // The two transient disposers must be different objects: arming a trigger clears
    // triggerDisposer, which would otherwise also end the step subscription.
    TutorialPresenter(TutorialView& view, MatchBarView& matchBarView, ITutorialModelPool& tutorialModelPool,
                      const ITutorialConfig& tutorialConfig, IDisposer& disposer, ITransientDisposer& tutorialDisposer,
                      ITransientDisposer& triggerDisposer);

    void Initialize() override;

private:
    void EnableTutorial(ITutorialModel& tutorial);
    void LoadStep(int step);
    void ArmTrigger(const TutorialStepSettings& page);
    void DismissPage();
    void Finish();

    TutorialView& _view;
    MatchBarView& _matchBarView;
    ITutorialModelPool& _tutorialModelPool;
    const ITutorialConfig& _tutorialConfig;
    // Holds the subscription to the active tutorial, and is not cleared between tutorials.
    IDisposer& _disposer;
    /// Follows the tutorial that is shown.
    ITransientDisposer& _tutorialDisposer;
    /// Holds what dismisses the page.
    ITransientDisposer& _triggerDisposer;
    // Null until the first tutorial is enabled. It points into the configuration and is not owned.
    const TutorialSettings* _tutorialSettings = nullptr;
};

} // namespace Driftwood
