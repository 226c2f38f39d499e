/*
 * Draws the score meter: a bar, three star markers on it and a number below. The markers are
 * children of the bar, so a position from 0 to 1 is directly a share of its width.
 */
#include "gameplay/score/ScoreMeterView.h"

#include "gameplay/score/StarView.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Kit.h"

namespace Driftwood {

namespace {

/// As wide as the view, near its top.
constexpr Place KBarPlace{.Position = {0, -46}, .Size = {0, 52}, .AnchorMin = {0, 1}, .AnchorMax = {1, 1}};
constexpr Vec2 KStarSize{88, 88};
constexpr float KFillDuration = 0.5f;

} // namespace

ScoreMeterView::ScoreMeterView(Node& node)
    : View(node),
      _slider(Kit::AddBar(node, "ui/bar_gold", KBarPlace)),
      _scoreText(Kit::AddLabel(node, "_scoreText", "0", Theme::KNumber.Sized(48), Place::Bottom({0, 27}, {320, 60}))) {
    Node& bar = *_slider.Fill().Transform().Parent();
    for (StarView*& star : _starViews) star = &bar.AddChild("Star", Place::Left({}, KStarSize)).Add<StarView>();
}

void ScoreMeterView::SetStarPositions(const std::vector<float>& positions) {
    for (size_t i = 0; i < _starViews.size(); ++i) {
        Node& marker = _starViews[i]->Transform();
        marker.SetActive(i < positions.size());
        // Both anchors on one point pin the marker there: 0.5 puts it halfway along the bar, at
        // any width.
        if (marker.Active()) marker.SetAnchors({positions[i], 0.5f}, {positions[i], 0.5f});
    }
}

void ScoreMeterView::ShowStars(int stars, bool celebrate) {
    // Star n is filled from n stars on: with 2, the first two are filled and the third is empty.
    for (int number = 1; StarView * star : _starViews) star->SetIsFilled(stars >= number++, celebrate);
}

void ScoreMeterView::SetScoreText(std::string_view text) {
    _scoreText.SetText(text);
}

void ScoreMeterView::SetFill(float fill) {
    _slider.SetValue(fill);
}

void ScoreMeterView::SetFillAnimated(float fill) {
    // The old tween has to stop first, or two would write to the slider at once. The new one
    // starts from the value reached so far.
    _ease.Kill();
    _ease = Tweens::Value(Transform(), _slider.Value(), fill, KFillDuration, [this](float value) {
                SetFill(value);
            }).SetEase(Ease::OutQuart);
}

} // namespace Driftwood
