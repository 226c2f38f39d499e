/*
 * Declares the level node, which presenters and stylers drive through small setters and two
 * animations. Its parts live in the scene under the node it is given, and the class holds
 * references to them. The base class reports presses through SetIsPressed.
 */
#pragma once

#include "foundation/audio/IAudioService.h"
#include "meta/map/AbstractSagaMapButton.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/text/Label.h"
#include "platform/tween/Tween.h"
#include "presentation/config/IAnimationConfig.h"

namespace Driftwood {

/// A level's stone on the path.
class SagaMapLevelView final : public AbstractSagaMapButton {
public:
    SagaMapLevelView(Node& node, IAudioService& audioService, const IAnimationConfig& animationConfig);

    void SetIcon(Sprite icon) { _icon.SetSprite(icon); }
    void SetTextColor(Color color) { _levelNumber.SetColor(color); }
    void SetLevelNumber(std::string_view number) { _levelNumber.SetText(number); }
    void SetStars(int count);
    void SetQuestResourceIcon(Sprite icon) { _questResourceIcon.SetSprite(icon); }
    // Switches the badge, which carries the icon as its child, so both appear and vanish together.
    void SetQuestResourceIconVisible(bool visible) { _questResourceGroup.SetActive(visible); }

    void AnimateToVisible();
    /// Pops the stars from `prevStars` on, one after the other, and reports each when it has settled.
    Task<> StarsAnimated(int prevStars, int newStars, const std::function<void(Node& star)>& animateStarGained);

private:
    // Points at scene objects without owning them, so it is cheap to copy into tween callbacks.
    struct Star {
        Node* Picture;
        ParticleSystem* Particles;
    };

    // Scales the whole node, including the number and the stars.
    void SetIsPressed(bool isPressed) override;

    IAudioService& _audioService;
    const IAnimationConfig& _animationConfig;
    SpriteRenderer& _icon;
    Label& _levelNumber;
    Node& _questResourceGroup;
    SpriteRenderer& _questResourceIcon;
    std::vector<Star> _stars;
    Tween _buttonTween;
    // Apart from the press tween, though both scale the same node.
    Tween _scaleTween;
    Sequence _starAnimation;
};

} // namespace Driftwood
