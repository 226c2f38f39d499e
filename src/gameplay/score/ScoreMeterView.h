#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

#include <array>
#include <string_view>
#include <vector>

namespace Driftwood {

class Label;
class Slider;
class StarView;

/// A bar with a marker for each star, and the score under it. Fills its node, which should be KHeight tall.
class ScoreMeterView final : public View {
public:
    static constexpr float KHeight = 140;

    explicit ScoreMeterView(Node& node);

    /// Each from 0 to 1. Markers beyond the list are hidden.
    void SetStarPositions(const std::vector<float>& positions);
    void SetStars(int stars) { ShowStars(stars, false); }
    void SetStarsAnimated(int stars) { ShowStars(stars, true); }
    void SetScoreText(std::string_view text);
    void SetFill(float fill);
    /// From wherever the bar stands now.
    void SetFillAnimated(float fill);

private:
    void ShowStars(int stars, bool celebrate);

    Slider& _slider;
    Label& _scoreText;
    std::array<StarView*, 3> _starViews{};
    Tween _ease;
};

} // namespace Driftwood
