#pragma once

#include "platform/assets/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace Driftwood {

class FloatingPosition;
class IAudioService;
class Image;
class Label;
class ParticleSystem;
struct IAnimationConfig;

/// Where an icon's flight ends.
struct RewardDestination {
    /// In the UI camera's world.
    Vec2 Position;
    /// Is punched on arrival, if it is still there.
    Handle<Node> Target;
    std::function<void()> OnHit{};
};

/// One flying icon. Each flight starts at once, where the view is, and goes on while the game is paused.
class ItemRewardView final : public View {
public:
    ItemRewardView(Node& node, const IAnimationConfig& animationConfig, IAudioService& audioService);

    void SetIcon(Sprite icon);
    void SetBottomText(std::string_view text);
    /// Invisible, and at its parent's origin.
    void ResetView();

    /// Pops up, lingers, and darts to the destination.
    Sequence CreateAnimation(const RewardDestination& destination, float endExtraInterval, float maxSize);
    /// Grows to `maxSize`, and loses `finalSize` of that along an arc.
    Sequence CreateArcMovementAnimation(const RewardDestination& destination, float maxSize, float finalSize);
    /// Flies out to `firstTarget` and pauses there. Played again, it goes on to the destination.
    Sequence CreateAnimationTo(Vec2 firstTarget, const RewardDestination& destination, float endExtraInterval);

private:
    Sequence StartFlight(std::function<void()> onStart);
    void InsertDart(const Sequence& flight, float time, Vec2 position) const;
    Tween Shrink(float amount, float duration) const;
    void AppendHit(const Sequence& flight, const RewardDestination& destination);
    void StartTrail();

    const IAnimationConfig& _animationConfig;
    IAudioService& _audioService;
    Node& _iconRect;
    FloatingPosition& _floatingPosition;
    ParticleSystem& _trailParticles;
    ParticleSystem& _appearanceParticles;
    Image& _icon;
    Label& _txtAmount;
    ParticleSystem& _hitParticles;
};

} // namespace Driftwood
