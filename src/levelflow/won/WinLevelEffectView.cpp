/*
 * Builds the win effect from particle systems and fires its rockets in turn. The constructor adds
 * the looping confetti, then for each entry of KRockets a flash with two spark systems below it.
 * Update counts down and plays the next flash, going back to the first after the last. The
 * confetti runs by itself and needs no call from Update.
 */
#include "levelflow/won/WinLevelEffectView.h"

#include "platform/Engine.h"
#include "platform/ui/Theme.h"

namespace Driftwood {
namespace {

// With eight rockets, a full round takes 2.56 seconds.
constexpr float KSecondsBetweenRockets = 0.32f;
constexpr Color KLime = Color::Hex(0x8BE84B);
constexpr Color KPink = Color::Hex(0xFF7AC0);

struct Rocket {
    Vec2 Position;
    Color Tint;
};

/// Above and below the panel, in the order of firing.
constexpr Rocket KRockets[] = {{{-300, 700}, Theme::KGold}, {{320, 740}, KPink},         {{-280, -690}, Theme::KWater},
                               {{20, 800}, KLime},          {{300, -700}, Theme::KGold}, {{-360, 790}, Theme::KCoral},
                               {{340, 660}, Theme::KWater}, {{0, -760}, KPink}};

ParticleSettings Flash(Color tint) {
    return {.Picture = "effects/glow",
            .StartColor = tint,
            .Additive = true,
            .Burst = 1,
            .Lifetime = 0.5f,
            .Size = 520,
            .StartScale = 0.4f,
            .FadeOut = 0.9f};
}

// Count and speed are parameters because each rocket uses this twice: 36 fast sparks in its own
// tint and 16 slower, paper-coloured ones that stay nearer the middle.
ParticleSettings Sparks(Color tint, int count, FloatRange speed) {
    return {.Picture = "effects/spark",
            .StartColor = tint,
            .Burst = count,
            .Speed = speed,
            .Gravity = {0, -260},
            .Drag = 3.2f,
            .Lifetime = {0.9f, 1.3f},
            .Size = {40, 66},
            .EndScale = 0.35f,
            .Rotation = {0, 90},
            .Spin = {-120, 120},
            .FadeOut = 0.45f};
}

ParticleSettings Confetti() {
    return {.Picture = "effects/confetti",
            .Colors = {Theme::KGold, Theme::KCoral, Theme::KWater, KLime, KPink},
            .Rate = 16,
            .Loop = true,
            .Prewarm = true,
            .PlayOnEnable = true,
            .Area = {1440, 0},
            .Direction = {255, 285},
            .Speed = {380, 560},
            .Lifetime = 6,
            .Size = {20, 32},
            .Rotation = {0, 360},
            .Spin = {-260, 260},
            .FadeOut = 0.1f};
}

} // namespace

WinLevelEffectView::WinLevelEffectView(Node& node) : Behaviour(node) {
    AddParticles(node, Confetti(), {0, 1300});
    for (const auto& [position, tint] : KRockets) {
        ParticleSystem& rocket = AddParticles(node, Flash(tint), position);
        AddParticles(rocket.Transform(), Sparks(tint, 36, {680, 780}));
        AddParticles(rocket.Transform(), Sparks(Theme::KPaper, 16, {200, 480}));
        // Only the flash is kept, as the one to play; both spark systems are children of its node.
        _rockets.push_back(&rocket);
    }
}

void WinLevelEffectView::Update() {
    // The countdown starts at 0, so the first rocket goes off in the first update.
    _secondsToNextRocket -= Time().DeltaTime;
    if (_secondsToNextRocket > 0) return;
    // Set anew rather than added to, so a long frame fires one rocket and not a volley to catch
    // up.
    _secondsToNextRocket = KSecondsBetweenRockets;
    // The index keeps growing and the remainder wraps it: after rocket 7, 8 % 8 gives 0 again.
    _rockets[_nextRocket++ % _rockets.size()]->Play();
}

} // namespace Driftwood
