#pragma once

#include "economy/shop/cards/ShopIapPackageView.h"

#include <string_view>

namespace Driftwood {

class Label;
enum class PowerUpType;

/// The card of a bundle or of a one-day offer.
class ShopBundleIapPackageView final : public ShopIapPackageView {
public:
    explicit ShopBundleIapPackageView(Node& node);

    void SetName(std::string_view text);
    void SetCoinAmount(std::string_view text);
    /// The card has no place for the match bar extension.
    void SetPowerUpAmount(PowerUpType type, std::string_view text);
    void SetBannerText(std::string_view text);
    void SetBannerVisible(bool visible);
    void SetTimerText(std::string_view text);
    void SetTimerVisible(bool visible);

private:
    Label& _name;
    Node& _goods;
    Label& _coinAmount;
    Label& _powerUpRevertAmount;
    Label& _powerUpShuffleAmount;
    Label& _powerUpBombAmount;
    Node& _banner;
    Label& _bannerText;
    Node& _timerGroup;
    Label& _timerText;
};

} // namespace Driftwood
