/*
 * Shows the pages of the active tutorial and passes the player's taps back to it. The pool
 * announces a tutorial, its step stream drives LoadStep, and LoadStep looks up the page for the
 * step and hands it to the view. A tap then reaches DismissPage, which advances the model, and the
 * model publishes the next step. Subscriptions live in separate disposers, so a trigger can be
 * replaced without losing the tutorial.
 */
#include "tutorials/pages/TutorialPresenter.h"

#include "gameplay/matchbar/MatchBarView.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "tutorials/pages/ITutorialConfig.h"
#include "tutorials/pages/TutorialView.h"
#include "tutorials/steps/ITutorialModelPool.h"

namespace Driftwood {

TutorialPresenter::TutorialPresenter(TutorialView& view, MatchBarView& matchBarView,
                                     ITutorialModelPool& tutorialModelPool, const ITutorialConfig& tutorialConfig,
                                     IDisposer& disposer, ITransientDisposer& tutorialDisposer,
                                     ITransientDisposer& triggerDisposer)
    : _view(view),
      _matchBarView(matchBarView),
      _tutorialModelPool(tutorialModelPool),
      _tutorialConfig(tutorialConfig),
      _disposer(disposer),
      _tutorialDisposer(tutorialDisposer),
      _triggerDisposer(triggerDisposer) {}

void TutorialPresenter::Initialize() {
    _tutorialModelPool.ActiveTutorial().Subscribe(_disposer, [this](ITutorialModel* tutorial) {
        // Drop the previous tutorial's subscriptions before making new ones, or its steps would
        // still load pages. A null tutorial stops here.
        _tutorialDisposer.Clear();
        _triggerDisposer.Clear();
        if (tutorial) EnableTutorial(*tutorial);
    });
}

void TutorialPresenter::EnableTutorial(ITutorialModel& tutorial) {
    // Has to be set before the subscriptions below, because LoadStep dereferences it.
    _tutorialSettings = &_tutorialConfig.GetTutorialSettings(tutorial.Id());
    tutorial.OnFirst(TutorialStateType::Finished).Subscribe(_tutorialDisposer, [this] { Finish(); });
    tutorial.TutorialStep().Subscribe(_tutorialDisposer, [this](int step) { LoadStep(step); });
    _view.FadeInTutorial();
}

void TutorialPresenter::LoadStep(int step) {
    const TutorialStepSettings* page = _tutorialSettings->TryGetTutorialStep(step);
    if (!page) return _view.ClearTexts();

    _view.SetTutorialType(page->StepType);
    ArmTrigger(*page);
    // Set both ways, so that a page which leaves the bar in view undoes an earlier page that hid
    // it.
    _matchBarView.SetSortingLayer(page->ShouldHideMatchBar ? SortingLayerHash::Default : SortingLayerHash::MatchBar);
    // The page's offset shifts the configured height: 300 with an offset of -40 gives 260.
    _view.SetDialogText(page->DescriptionTerm(), page->Position,
                        _tutorialConfig.GetPosition(page->Position) + page->OffsetPositionBy);
}

void TutorialPresenter::ArmTrigger(const TutorialStepSettings& page) {
    const auto arm = [this](const Stream<>& trigger) {
        _triggerDisposer.Clear();
        trigger.First().Subscribe(_triggerDisposer, [this] { DismissPage(); });
    };
    // The pointer is read directly rather than through the UI, so the wait for the bubble has to
    // be checked here.
    const auto isPressed = [this](Unit) {
        return Engine::Current().Pointer().PressedThisFrame() && !_view.IsAnimating();
    };

    // Pages of the other two types arm nothing here; their steps advance by other means than a tap
    // on the page.
    if (page.StepType == StepType::TapToContinue) arm(_view.ConfirmButton().OnButtonClicked());
    if (page.StepType == StepType::TapAnywhere) arm(Engine::Current().OnUpdate().Where(isPressed));
}

// Passes true on the last listed step. With pages for steps {0, 1} and {3}, a tap at step 3
// finalizes, and a tap at step 1 merely advances.
void TutorialPresenter::DismissPage() {
    if (ITutorialModel* tutorial = _tutorialModelPool.ActiveTutorial().Value())
        tutorial->AdvanceStep(tutorial->CurrentStep() == _tutorialSettings->LastStep());
}

void TutorialPresenter::Finish() {
    // The last page may have moved the bar to the default layer.
    _matchBarView.SetSortingLayer(SortingLayerHash::MatchBar);
    _view.FadeOutTutorial();
    _tutorialModelPool.Clear();
}

} // namespace Driftwood
