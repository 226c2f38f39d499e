/*
 * Puts a button on the node and adds a text tag for each of three video states. The tags are all
 * built up front, and a change of state only switches their nodes on or off.
 */
#include "economy/ads/AdReactiveButton.h"

#include "economy/ads/IAdService.h"
#include "platform/text/Localization.h"
#include "platform/ui/Kit.h"

namespace Driftwood {

AdReactiveButton::AdReactiveButton(Node& node, const ButtonParts& parts)
    : Component(node), _button(node.Add<ReactiveButton>(parts)) {
    AddStateTag(RewardedVideoState::Loading, "ui/badge_gold", "ad_button_loading");
    AddStateTag(RewardedVideoState::NotAvailable, "ui/badge_red", "ad_button_not_available");
    AddStateTag(RewardedVideoState::NoInternet, "ui/badge_red", "ad_button_no_internet");
}

void AdReactiveButton::SetAdState(RewardedVideoState rewardedVideoState) {
    // Each tag has a different state, so at most one is active. A state without a tag switches all
    // of them off.
    for (const auto& [decoration, state] : _rewardedVideoStateMappings)
        decoration.SetActive(state == rewardedVideoState);
}

void AdReactiveButton::AddStateTag(RewardedVideoState state, Sprite background, std::string_view term) {
    const Kit::Badge tag = Kit::AddBadge(Transform(), "_adStateText", background, Place::Top({0, 6}, {270, 60}));
    tag.Text.SetText(Localize(term));
    tag.Background.SetVisible(false);
    // Keeps the background's node, since SetAdState switches nodes and not images.
    _rewardedVideoStateMappings.push_back({tag.Background.Transform(), state});
}

} // namespace Driftwood
