/*
 * Wraps a ReactiveButton and hands it nearly all the button calls, so that code which knows only
 * IAdButton can use it. Its own part is the tags: each ties a node to one RewardedVideoState, and
 * SetAdState takes the state to show.
 */
#pragma once

#include "economy/ads/IAdButton.h"
#include "foundation/buttons/ReactiveButton.h"

#include <vector>

namespace Driftwood {

/// The game's button with a tag on its upper edge that says why no video can be watched. Make one with Kit::AddButton.
class AdReactiveButton final : public Component, public IAdButton {
public:
    AdReactiveButton(Node& node, const ButtonParts& parts);

    const Stream<>& OnButtonClicked() const override { return _button.OnButtonClicked(); }
    const Stream<>& OnButtonClickedNonInteractable() const override { return _button.OnButtonClickedNonInteractable(); }
    bool Interactable() const override { return _button.Interactable(); }
    void SetInteractable(bool interactable) override { _button.SetInteractable(interactable); }
    void SetText(std::string_view text) override { _button.SetText(text); }
    void SetIcon(Sprite icon) override { _button.SetIcon(icon); }
    // Component must be named here: a plain SetVisible would call this method again without end.
    void SetVisible(bool visible) override { Component::SetVisible(visible); }
    void SetIsShining(bool shining) override { _button.SetIsShining(shining); }
    void SetAdState(RewardedVideoState rewardedVideoState) override;

private:
    // The reference member rules out assignment, so a vector of these can grow but can't be sorted
    // or erased from.
    struct RewardedVideoStateMapping {
        Node& Decoration;
        RewardedVideoState State;
    };

    void AddStateTag(RewardedVideoState state, Sprite background, std::string_view term);

    ReactiveButton& _button;
    std::vector<RewardedVideoStateMapping> _rewardedVideoStateMappings;
};

} // namespace Driftwood
