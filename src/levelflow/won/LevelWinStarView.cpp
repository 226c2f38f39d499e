/*
 * Builds one star place of the win panel: an empty socket that holds both the sparkles and the
 * filled star.
 */
#include "levelflow/won/LevelWinStarView.h"

#include "platform/ui/Kit.h"

namespace Driftwood {
namespace {

ParticleSettings Sparkles() {
    return {.Picture = "effects/star",
            .Colors = {Theme::KGold, Theme::KCoral, Theme::KWater},
            .Burst = 16,
            .Radius = {50, 80},
            .Speed = {420, 820},
            .Drag = 3.5f,
            .Lifetime = {0.45f, 0.75f},
            .Size = {40, 64},
            .EndScale = 0.4f,
            .Rotation = {0, 360},
            .Spin = {-240, 240}};
}

} // namespace

// The sparkles hang on the socket, not on the filled star, so scaling or hiding the star leaves
// them alone.
LevelWinStarView::LevelWinStarView(Node& node)
    : View(node),
      _socket(Kit::AddIcon(node, "icons/star_big_empty", Place::Fill()).Transform()),
      _particleSystem(AddParticles(_socket, Sparkles())),
      _filledStarTransform(Kit::AddIcon(_socket, "icons/star_big", Place::Fill()).Transform()) {
    // Matches the unscaled sequence that pops the star in, so both keep the same pace.
    _particleSystem.SetUnscaled(true);
}

} // namespace Driftwood
