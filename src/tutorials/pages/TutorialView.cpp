/*
 * Builds the tutorial's screen and animates it. Two animations run independently: _tween fades the
 * whole view, while _dialogAnimation moves the castaway and scales the bubble. SetDialogText
 * slides the group in if it is inactive and otherwise turns the page, so ClearTexts, which
 * deactivates it, decides how the next text appears. The tap blocker is active from the start of a
 * dialog animation until it completes or ClearTexts kills it.
 */
#include "tutorials/pages/TutorialView.h"

#include "foundation/extensions/RectTransformExtensions.h"
#include "foundation/motion/IdleMotions.h"
#include "platform/core/Errors.h"
#include "platform/text/Localization.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Kit.h"
#include "tutorials/pages/TutorialLayers.h"

namespace Driftwood {
namespace {

using DialogPosition = TutorialStepSettings::DialogPosition;

constexpr float KFadeDuration = 0.2f;
constexpr float KShrinkDuration = 0.1f;
constexpr float KMoveDuration = 0.3f;
constexpr float KPopDuration = 0.3f;
// Less than KMoveDuration, so the bubble starts to grow while the castaway is still sliding in.
// The whole entrance takes 0.2 + 0.3 = 0.5.
constexpr float KFirstPopTime = 0.2f;
constexpr int KGreetingClip = 0;
constexpr int KPageTurnClip = 1;

/// Low enough to stand over the top HUD and clear of the board.
constexpr Vec2 KGroupSize{904, 280};
// With the portrait's 210 this makes 910, 6 more than the group's width, so the two overlap
// slightly.
constexpr Vec2 KBubbleSize{700, 250};
constexpr Vec2 KPortraitSize{210, 210};
/// At the top the castaway steps aside for the pause button.
constexpr float KTopOffsetX = -60;

AnchorPresets AnchorOf(DialogPosition position) {
    switch (position) {
    case DialogPosition::Top: return AnchorPresets::TopCenter;
    case DialogPosition::Middle: return AnchorPresets::MiddleCenter;
    case DialogPosition::Bottom: return AnchorPresets::BottomCenter;
    }
    // Reached by a value outside the enum, since the switch has no default.
    throw ArgumentOutOfRange("position", position);
}

// The shade stays on the canvas itself, while the content gets a child with its own sorting, so
// that the board can be drawn between them.
Node& AddForeground(Node& canvas) {
    Kit::AddShade(canvas);
    Node& foreground = canvas.AddChild(Place::Fill());
    foreground.SetSorting(TutorialLayers::KBubble);
    return foreground;
}

Node& AddDialogGroup(Node& parent) {
    Node& group = Kit::AddSafeArea(parent).AddChild(Place::Center({}, KGroupSize));
    Kit::AddIcon(group, "characters/castaway", Place::Right({-KPortraitSize.x / 2, 0}, KPortraitSize));
    return group;
}

/// It grows out of its right edge, where the castaway speaks.
Node& AddBubble(Node& group) {
    // The pivot is on the right edge, so an offset of the full 700 puts the left edge on the
    // group's left edge.
    Node& bubble = Kit::AddImage(group, "ui/bubble", Place::Left({KBubbleSize.x, 0}, KBubbleSize).WithPivot({1, 0.5f}))
                       .Transform();
    Kit::AddImage(bubble, "ui/bubble_tail", Place::Right({10, 0})).Transform().SetRotation(90);
    return bubble;
}

/// It sits on the bubble's lower edge, so that it covers neither tiles nor power-ups.
Node& AddHint(Node& bubble) {
    Node& hint = Kit::AddImage(bubble, "ui/pill", Place::Bottom({0, 4}, {420, 76})).Transform();
    Kit::AddLabel(hint, "_tapToContinue", Localize("tutorial_tap_to_continue"), Theme::KNumber.Sized(42),
                  Place::Fill({30, 8, 50, 8}));
    Kit::AddIcon(hint, "icons/hand", Place::Right({6, -14}, {100, 100})).Transform().Add<FloatAnimation>(8.0f, 6.0f);
    return hint;
}

} // namespace

// Each node is the parent of later ones, so the members have to be declared in this order.
TutorialView::TutorialView(Node& node, IAudioService& audio)
    : View(node),
      _audio(audio),
      _canvas(Kit::MakeCanvas(node, TutorialLayers::KShade, CameraKind::Main)),
      _foreground(AddForeground(node)),
      _dialogGroupTransform(AddDialogGroup(_foreground)),
      _speechBubbleTransform(AddBubble(_dialogGroupTransform)),
      _dialogueText(Kit::AddLabel(_speechBubbleTransform, "_dialogueText", {}, Theme::KBody.Sized(46),
                                  Place::Fill({36, 34, 36, 46}))),
      _tapToContinue(AddHint(_speechBubbleTransform)),
      _confirmationButton(Kit::AddTapArea<ReactiveButton>(_foreground, "_confirmationButton")),
      _raycastBlocker(Kit::AddTapBlocker(_foreground)) {
    // Start hidden and without a bubble, so that the first fade begins at zero and the first text
    // slides in.
    SetVisible(false);
    ClearTexts();
}

void TutorialView::FadeInTutorial() {
    // A view that is still fading out continues from its present alpha instead of flashing to
    // zero.
    if (!Visible()) Transform().SetAlpha(0);
    SetVisible(true);
    FadeTo(1);
}

void TutorialView::FadeOutTutorial() {
    _confirmationButton.SetVisible(false);
    FadeTo(0);
    // Attached after FadeTo, which replaces _tween.
    _tween.OnComplete([this] { SetVisible(false); });
}

void TutorialView::ClearTexts() {
    _dialogAnimation.Kill();
    // Forget the text, or SetDialogText would ignore the same one when it comes again.
    _text.clear();
    _dialogueText.SetText({});
    _dialogGroupTransform.SetActive(false);
    _tapToContinue.SetActive(false);
    _confirmationButton.SetVisible(false);
    // The killed animation can no longer release the blocker on completion.
    _raycastBlocker.SetActive(false);
}

void TutorialView::SetTutorialType(StepType stepType) {
    const bool waitsForTap = stepType == StepType::TapToContinue;
    // The button covers the screen, so on other pages it has to be out of the way altogether.
    _confirmationButton.SetVisible(waitsForTap);
    _tapToContinue.SetActive(waitsForTap);
}

void TutorialView::SetDialogText(const std::string& text, DialogPosition position, int y) {
    if (text == _text) return;
    _text = text;

    // Changing the anchor must not make the group jump. Its local position is kept, so that the
    // move starts where it stood.
    const Vec2 shownAt = _dialogGroupTransform.LocalPosition();
    RectTransformExtensions::SetAnchor(_dialogGroupTransform, AnchorOf(position));
    _dialogGroupTransform.SetLocalPosition(shownAt);

    _raycastBlocker.SetActive(true);
    // An older animation would otherwise release the blocker while the new one runs.
    _dialogAnimation.Kill();
    _dialogAnimation = Sequence{Transform()};
    const Vec2 place{position == DialogPosition::Top ? KTopOffsetX : 0, static_cast<float>(y)};
    if (_dialogGroupTransform.Active())
        TurnPage(place);
    else
        SlideBubbleIn(place);
    _dialogAnimation.OnComplete([this] { _raycastBlocker.SetActive(false); });
}

void TutorialView::FadeTo(float alpha) {
    _tween.Kill();
    _tween = Tweens::Fade(Transform(), alpha, KFadeDuration).SetEase(Ease::InOutSine);
}

void TutorialView::SlideBubbleIn(Vec2 place) {
    _dialogGroupTransform.SetActive(true);
    // Just beyond the right edge. On a canvas 1080 wide, x is (904 + 1080) / 2 = 992, so the
    // group's left edge is at 992 - 452 = 540, half the canvas.
    _dialogGroupTransform.SetAnchoredPosition({(KGroupSize.x + _canvas.Size().x) / 2, place.y});
    // Can be set at once, because the bubble is about to be scaled to nothing.
    _dialogueText.SetText(_text);
    _speechBubbleTransform.SetScale(0);
    _dialogAnimation.Insert(0, Tweens::AnchoredMoveX(_dialogGroupTransform, place.x, KMoveDuration));
    PopBubbleUp(KFirstPopTime, KGreetingClip);
}

// The bubble has shrunk away by 0.1 and the text changes at 0.3, so the swap is not seen. The
// bubble is back at full size at 0.6.
void TutorialView::TurnPage(Vec2 place) {
    _dialogAnimation.Insert(0, Tweens::Scale(_speechBubbleTransform, 0.0f, KShrinkDuration))
        .Insert(0, Tweens::AnchoredMove(_dialogGroupTransform, place, KMoveDuration))
        .InsertCallback(KMoveDuration, [this] { _dialogueText.SetText(_text); });
    PopBubbleUp(KMoveDuration, KPageTurnClip);
}

void TutorialView::PopBubbleUp(float time, int clipIndex) {
    // The sound starts together with the growth. The index is captured by value because the
    // callback runs after this call has returned.
    _dialogAnimation.Insert(time, Tweens::Scale(_speechBubbleTransform, 1.0f, KPopDuration))
        .InsertCallback(time, [this, clipIndex] { _audio.PlaySfx(SfxClipType::TutorialCharacter, clipIndex); });
}

} // namespace Driftwood
