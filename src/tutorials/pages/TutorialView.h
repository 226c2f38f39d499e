#pragma once

#include "foundation/buttons/ReactiveButton.h"
#include "platform/tween/Tween.h"
#include "tutorials/pages/TutorialSettings.h"

namespace Driftwood {

class Canvas;
class IAudioService;

/// The shade behind the board, and the castaway with a speech bubble in front of everything.
class TutorialView final : public View {
public:
    TutorialView(Node& node, IAudioService& audio);

    IButton& ConfirmButton() const { return _confirmationButton; }
    /// While the bubble moves, the view swallows every tap.
    bool IsAnimating() const { return _raycastBlocker.ActiveInHierarchy(); }

    void FadeInTutorial();
    void FadeOutTutorial();
    /// Takes the bubble away and leaves the shade.
    void ClearTexts();
    void SetTutorialType(StepType stepType);
    /// Does nothing if the bubble shows this text already.
    void SetDialogText(const std::string& text, TutorialStepSettings::DialogPosition position, int y);

private:
    void FadeTo(float alpha);
    void SlideBubbleIn(Vec2 place);
    void TurnPage(Vec2 place);
    void PopBubbleUp(float time, int clipIndex);

    IAudioService& _audio;
    Canvas& _canvas;
    Node& _foreground;
    Node& _dialogGroupTransform;
    Node& _speechBubbleTransform;
    Label& _dialogueText;
    Node& _tapToContinue;
    ReactiveButton& _confirmationButton;
    Node& _raycastBlocker;

    /// What the bubble shows, or is about to.
    std::string _text;
    Tween _tween;
    Sequence _dialogAnimation;
};

} // namespace Driftwood
