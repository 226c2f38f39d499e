#include "meta/map/FogView.h"

#include "platform/Engine.h"
#include "platform/ui/Kit.h"

namespace Driftwood {
namespace {

/// Far enough up for the camera to stay where a flight to the building leaves it, even on the tallest screen.
constexpr float KVisibleDepth = 12.1f;
constexpr float KBankFadeSeconds = 1.2f;

Image& AddBank(Node& parent) {
    // An image is sliced in art units, a hundred to the world's one.
    const Place place = Place::Center({0, -1}, {1600, (KVisibleDepth + 6) * 100}).WithPivot({0.5f, 0});
    Image& bank = Kit::AddImage(parent, "map/fog_bank", place);
    bank.Transform().SetScale(0.01f);
    return bank;
}

ParticleSettings RollingPuffs() {
    return {.Picture = "map/fog",
            .Rate = 2.4f,
            .Loop = true,
            .Prewarm = true,
            .Area{16, 7},
            .Direction{-12, 12},
            .Speed{-0.4f, 0.4f},
            .Lifetime{6, 8},
            .Size{4.5f, 6.5f},
            .StartScale = 0.85f,
            .EndScale = 1.1f,
            .FadeIn = 0.3f,
            .FadeOut = 0.35f};
}

} // namespace

FogView::FogView(Node& node)
    : Behaviour(node),
      _bank(AddBank(node)),
      _puffs(AddParticles(node, RollingPuffs(), {0, 5.4f})),
      _upperBound(node.AddChild(Place::Center({0, KVisibleDepth}))) {}

void FogView::LateUpdate() {
    const float step = std::exchange(_shownBefore, true) ? Time().DeltaTime / KBankFadeSeconds : 1;
    _bank.SetAlpha(Clamp01(_bank.Alpha() + (_puffs.IsEmitting() ? step : -step)));
}

} // namespace Driftwood
