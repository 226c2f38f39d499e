#pragma once

#include "foundation/panels/PanelView.h"

namespace Driftwood {

class ParticleSystem;
struct IAnimationConfig;

/// A chest in the middle of the screen, which is one big button.
class RewardPanelView final : public PanelView {
public:
    RewardPanelView(Node& node, const PanelConfigs& panels, const IAnimationConfig& animationConfig);

    IButton& TapToContinueButton() const { return _tapToContinueButton; }
    /// The moment at which the lid bursts open, before the chest jumps.
    const Stream<>& OnChestOpened() const { return _onChestOpened; }
    void SetBottomText(std::string_view text) { _bottomText.SetText(text); }

    /// A closed chest at rest, and no button.
    void Reset();
    /// Ends when the open chest has landed.
    Task<> AnimateChestOpening();

private:
    Sequence AnimateChestOpen();
    void SetChestOpen(bool open);

    const IAnimationConfig& _animationConfig;
    ParticleSystem& _rotundaParticleSystem;
    ParticleSystem& _particleSystem;
    Node& _chestRect;
    Node& _closedChest;
    Node& _openChest;
    ParticleSystem& _confettiParticleSystem;
    Label& _bottomText;
    ReactiveButton& _tapToContinueButton;
    Sequence _rewardSequence;
    Subject<> _onChestOpened;
};

} // namespace Driftwood
