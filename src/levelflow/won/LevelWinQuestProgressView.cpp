/*
 * Moves the quest strip in and out at the bottom of its parent and animates its bar, count and
 * check mark. SetProgress sets the starting state at once, Show raises the strip, AnimateProgress
 * follows each new amount, and Hide lowers it again. The movements return tasks that end with
 * their tween, so a caller can play them one after another.
 */
#include "levelflow/won/LevelWinQuestProgressView.h"

#include "levelflow/text/Formatter.h"
#include "platform/tween/Tweens.h"

namespace Driftwood {
namespace {

constexpr Vec2 KSize{820, 190};
constexpr float KShownY = 60;
constexpr float KMoveSeconds = 0.3f;

// The cast comes before the division, since whole numbers would give 0 for any unfinished goal: 3
// of 10 is 0.3. `required` must not be 0.
float Share(int acquired, int required) {
    return static_cast<float>(acquired) / static_cast<float>(required);
}

} // namespace

LevelWinQuestProgressView::LevelWinQuestProgressView(Node& node)
    : View(node),
      _plank(Kit::AddImage(node, "ui/plank", Place::Fill()).Transform()),
      _slider(Kit::AddBar(_plank, "ui/bar_green", Place::Left({490, 6}, {540, 72}))),
      _progressText(Kit::AddLabel(_slider.Transform(), "_progressText", {}, Theme::KNumber, Place::Fill())),
      _icon(Kit::AddIcon(Kit::AddImage(_plank, "ui/card", Place::Left({120, 6}, Vec2::All(150))).Transform(), {},
                         Place::Center({0, 4}, Vec2::All(112)))),
      _checkMark(Kit::AddIcon(_slider.Transform(), "icons/check", Place::Right({-16, 8})).Transform()) {
    // With the pivot on the lower edge, a y of -190 puts the strip's top exactly at the parent's
    // bottom edge, just out of sight. Show lifts it to 60 above that edge.
    node.SetPlace(Place::Bottom({0, -KSize.y}, KSize).WithPivot({0.5f, 0}));
}

void LevelWinQuestProgressView::SetProgress(int acquired, int required) {
    _progressText.SetText(Formatter::XoutY(acquired, required));
    _slider.SetValue(Share(acquired, required));
}

Task<> LevelWinQuestProgressView::Show(CancellationToken token) {
    // The check mark and position are reset before the strip becomes visible, so nothing is seen
    // of its last use.
    _checkMark.SetActive(false);
    Transform().SetAnchoredPosition({0, -KSize.y});
    SetVisible(true);
    return Tweens::AnchoredMoveY(Transform(), KShownY, KMoveSeconds).SetUnscaled().Finished(token);
}

Task<> LevelWinQuestProgressView::Hide(CancellationToken token) {
    co_await Tweens::AnchoredMoveY(Transform(), -KSize.y, KMoveSeconds).SetUnscaled().Finished(token);
    // Must wait for the move to end, or the strip would vanish instead of sliding out.
    SetVisible(false);
}

Task<> LevelWinQuestProgressView::AnimateProgress(int acquired, int required, CancellationToken token) {
    // The count jumps at once, while the bar glides after it.
    _progressText.SetText(Formatter::XoutY(acquired, required));
    return AnimateFill(Share(acquired, required), token);
}

Task<> LevelWinQuestProgressView::AnimateFill(float fillAmount, CancellationToken token) {
    // Hits can come faster than the 0.3 seconds of a fill. Ending the old tween keeps two from
    // writing to the bar, and the new one starts from where the bar stands, for example from 0.45
    // on to 0.6.
    _fillTween.Kill();
    _fillTween = Tweens::Value(Transform(), _slider.Value(), fillAmount, KMoveSeconds,
                               [this](float fill) { _slider.SetValue(fill); });
    return _fillTween.SetEase(Ease::OutSine).SetUnscaled().Finished(token);
}

Task<> LevelWinQuestProgressView::AnimateCheckmark(CancellationToken token) {
    _checkMark.SetActive(true);
    // Starts at five times its size and drops onto the bar, dipping slightly below full size
    // before it settles.
    _checkMark.SetScale(5);
    return Tweens::Scale(_checkMark, 1, 0.5f).SetEase(Ease::OutBack).SetUnscaled().Finished(token);
}

} // namespace Driftwood
