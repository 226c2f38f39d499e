/*
 * Turns the two preset enumerations into anchor and pivot coordinates by using an enumerator's
 * position as a table index, so the enumerations and tables have to be reordered together.
 */
#include "foundation/extensions/RectTransformExtensions.h"

#include <array>

namespace Driftwood::RectTransformExtensions {
namespace {

// In the order of the enumerations.
constexpr std::array<Vec2, 9> KPoints{
    {{0, 1}, {0.5f, 1}, {1, 1}, {0, 0.5f}, {0.5f, 0.5f}, {1, 0.5f}, {0, 0}, {0.5f, 0}, {1, 0}}};
constexpr std::array<Rect, 7> KStretches{{
    {{0, 0}, {0, 1}},
    {{1, 0}, {1, 1}},
    {{0.5f, 0}, {0.5f, 1}},
    {{0, 1}, {1, 1}},
    {{0, 0.5f}, {1, 0.5f}},
    {{0, 0}, {1, 0}},
    {{0, 0}, {1, 1}},
}};

} // namespace

void SetAnchor(Node& rect, AnchorPresets preset) {
    const auto index = static_cast<size_t>(preset);
    // The nine points come first, so stretch presets are looked up less nine: HorStretchTop is 12,
    // giving entry 3, {0, 1} to {1, 1}.
    if (index < KPoints.size())
        rect.SetAnchors(KPoints[index], KPoints[index]);
    else if (const size_t stretch = index - KPoints.size(); stretch < KStretches.size())
        rect.SetAnchors(KStretches[stretch].Min, KStretches[stretch].Max);
}

void SetPivot(Node& rect, PivotPresets preset) {
    if (const auto index = static_cast<size_t>(preset); index < KPoints.size()) rect.SetPivot(KPoints[index]);
}

} // namespace Driftwood::RectTransformExtensions
