/*
 * Builds a card with a name plank at its foot, an inset for coins and three power-up counts, a
 * banner and a timer pill. The base class receives the height and the places of picture and buy
 * button; the helpers add the rest and return the labels or groups that the setters change later.
 * The setters only write text or switch groups on and off, so what to show is decided by the
 * caller.
 */
#include "economy/shop/cards/ShopBundleIapPackageView.h"

#include "gameplay/powerups/PowerUpType.h"
#include "platform/ui/Kit.h"

namespace Driftwood {
namespace {

// The plank, the buy button and the goods inset all derive from this height, so they move
// together: at 164 the button's offset is 82 + 4 = 86 and the inset's last margin is 164 + 14 =
// 178.
constexpr float KFooterHeight = 164;

Label& AddName(Node& card) {
    Node& plank =
        Kit::AddImage(card, "ui/plank",
                      {.Position{0, KFooterHeight / 2}, .Size{0, KFooterHeight}, .AnchorMin{0, 0}, .AnchorMax{1, 0}})
            .Transform();
    return Kit::AddLabel(plank, "_name", {}, Theme::KTitle.Sized(54).LeftAligned(), Place::Fill({40, 22, 304, 34}));
}

Label& AddCoins(Node& goods) {
    Kit::AddIcon(goods, "icons/coin", Place::Top({-128, -68}, {92, 92}));
    return Kit::AddLabel(goods, "_coinAmount", {}, Theme::KTitle.Colored(Theme::KGold).LeftAligned(),
                         Place::Top({68, -66}, {270, 96}));
}

// The count label is a child of the icon, so x places both; the callers use -136, 0 and 136 for an
// evenly spaced row.
Label& AddPowerUp(Node& goods, std::string name, Sprite icon, float x) {
    Node& picture = Kit::AddIcon(goods, icon, Place::Bottom({x, 96}, {116, 116})).Transform();
    return Kit::AddLabel(picture, std::move(name), {}, Theme::KNumber.Sized(48), Place::Bottom({14, 0}, {120, 58}));
}

// Returns the pill and not the clock, because the timer text is added to it later and the whole
// group is shown or hidden as one.
Node& AddTimerGroup(Node& card) {
    Node& pill = Kit::AddImage(card, "ui/pill", Place::TopRight({-222, -12}, {384, 68})).Transform();
    Kit::AddIcon(pill, "icons/clock", Place::Left({14, 0}, {84, 84}));
    return pill;
}

} // namespace

// Members are initialised in the order of their declaration, and the layout depends on it: _goods
// must exist before the coin and power-up labels are added to it, _banner before _bannerText, and
// _timerGroup before _timerText. Banner and timer hang on the outer node, not on Card().
ShopBundleIapPackageView::ShopBundleIapPackageView(Node& node)
    : ShopIapPackageView(node, {.Height = 500,
                                .Picture = Place::TopLeft({164, -188}, {276, 276}),
                                .BuyButton = Place::BottomRight({-158, KFooterHeight / 2 + 4}, {256, 120})}),
      _name(AddName(Card())),
      _goods(Kit::AddImage(Card(), "ui/inset", Place::Fill({320, 48, 28, KFooterHeight + 14})).Transform()),
      _coinAmount(AddCoins(_goods)),
      _powerUpRevertAmount(AddPowerUp(_goods, "_powerUpRevertAmount", "icons/powerup_revert", -136)),
      _powerUpShuffleAmount(AddPowerUp(_goods, "_powerUpShuffleAmount", "icons/powerup_shuffle", 0)),
      _powerUpBombAmount(AddPowerUp(_goods, "_powerUpBombAmount", "icons/powerup_bomb", 136)),
      _banner(Kit::AddImage(node, "shop/banner", Place::TopLeft({166, -14}, {300, 68})).Transform()),
      _bannerText(Kit::AddLabel(_banner, "_bannerText", {}, Theme::KNumber.Sized(40), Place::Fill({36, 6, 36, 12}))),
      _timerGroup(AddTimerGroup(node)),
      _timerText(Kit::AddLabel(_timerGroup, "_timerText", {}, Theme::KNumber.Sized(36).LeftAligned(),
                               Place::Fill({70, 8, 20, 10}))) {}

void ShopBundleIapPackageView::SetName(std::string_view text) {
    _name.SetText(text);
}

void ShopBundleIapPackageView::SetCoinAmount(std::string_view text) {
    _coinAmount.SetText(text);
}

// A type that matches none of the three tests changes nothing and raises no error.
void ShopBundleIapPackageView::SetPowerUpAmount(PowerUpType type, std::string_view text) {
    if (type == PowerUpType::Revert) _powerUpRevertAmount.SetText(text);
    if (type == PowerUpType::Shuffle) _powerUpShuffleAmount.SetText(text);
    if (type == PowerUpType::Bomb) _powerUpBombAmount.SetText(text);
}

void ShopBundleIapPackageView::SetBannerText(std::string_view text) {
    _bannerText.SetText(text);
}

// Acts on the banner node, so the text inside it appears and disappears with it.
void ShopBundleIapPackageView::SetBannerVisible(bool visible) {
    _banner.SetActive(visible);
}

void ShopBundleIapPackageView::SetTimerText(std::string_view text) {
    _timerText.SetText(text);
}

// Hides the pill together with its clock and text, which are its children.
void ShopBundleIapPackageView::SetTimerVisible(bool visible) {
    _timerGroup.SetActive(visible);
}

} // namespace Driftwood
