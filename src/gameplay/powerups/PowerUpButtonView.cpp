/*
 * Builds the layers of a power-up button and shows the state that its presenter passes in. SetMode
 * picks the lock, the badge and the interactability, and PlayAnimation counts the running
 * animations. Both end in RefreshIcon, which derives the icon's visibility, tint and sorting from
 * that shared state. The bounce is independent of this and moves the whole button.
 */
#include "gameplay/powerups/PowerUpButtonView.h"

#include "foundation/extensions/Colors.h"
#include "gameplay/powerups/AbstractPowerUpButtonAnimation.h"
#include "gameplay/powerups/IPowerUpModel.h"
#include "platform/core/Errors.h"
#include "platform/tween/Tweens.h"

namespace Driftwood {
namespace {

constexpr Vec2 KCorner{-18, 30};

// Walks the whole subtree, passing through nodes that have no image, so pictures nested inside an
// animation are tinted too.
void TintImages(const Node& node, Color color) {
    if (Image* image = node.Get<Image>()) image->SetColor(color);
    for (const auto& child : node.Children()) TintImages(*child, color);
}

} // namespace

// The later members are parented to _button, and members are initialised in the order of their
// declaration, so _button must stay declared ahead of them.
PowerUpButtonView::PowerUpButtonView(Node& node, std::string buttonName)
    : View(node),
      _button(
          Kit::AddButton<ReactiveButton>(node, std::move(buttonName), {.Face = Kit::ButtonColor::Blue}, Place::Fill())),
      _lock(Kit::AddIcon(*_button.Parts().Content, "icons/lock", Place::Center({}, Vec2::All(104)))),
      _powerUpIcon(_button.Parts().Content->AddChild(Place::Center({0, 4}, Vec2::All(140)))),
      _amountGroup(
          Kit::AddBadge(_button.Transform(), "_amountText", "ui/badge_red", Place::BottomRight(KCorner, {84, 76}))),
      _coinsGroup(
          Kit::AddBadge(_button.Transform(), "_priceText", "ui/badge_green", Place::Bottom({0, 16}, {150, 64}))),
      _adGroup(Kit::AddIcon(_button.Transform(), "icons/video", Place::BottomRight(KCorner, Vec2::All(88)))) {}

void PowerUpButtonView::SetMode(PowerUpMode mode) {
    using enum PowerUpMode;
    // The check relies on ForceDisabled being the lowest mode and Undiscovered the highest.
    if (mode < ForceDisabled || mode > Undiscovered) throw ArgumentOutOfRange("mode", mode);
    // At most one of the lock and the three badges shows. ForceDisabled shows none of them and
    // merely greys the icon.
    _lock.SetVisible(mode == Undiscovered);
    _button.SetInteractable(mode != Undiscovered && mode != ForceDisabled);
    _amountGroup.Background.SetVisible(mode == Available);
    _coinsGroup.Background.SetVisible(mode == AvailableForCoins);
    _adGroup.SetVisible(mode == AvailableForAd);
    // Has to come last, as it reads the lock and the interactability set above.
    RefreshIcon();
}

Task<> PowerUpButtonView::PlayAnimation() {
    auto* animation = _powerUpIcon.Get<AbstractPowerUpButtonAnimation>();
    if (!animation) throw std::logic_error("This power-up button has no animation");
    // A count and not a flag, so that overlapping animations work: with two running, the first to
    // end leaves 1, and the icon stays raised until the second ends.
    ++_animationsPlaying;
    RefreshIcon();
    co_await animation->Play();
    --_animationsPlaying;
    RefreshIcon();
}

void PowerUpButtonView::AnimateBounce() {
    // The sequence is built on first use and kept alive for later restarts. Its moves of 40, -40,
    // 40 and -40 add up to 0, so the button ends where it began after 0.5 seconds.
    if (!_jumpTween.IsActive()) {
        Node& body = _button.Transform();
        const auto move = [&body](float height, float seconds) {
            return Tweens::LocalMoveBy(body, {0, height}, seconds);
        };
        _jumpTween = Sequence{body}
                         .Append(move(40, 0.1f))
                         .Append(move(-40, 0.1f))
                         .Append(move(40, 0.1f))
                         .Append(move(-40, 0.2f))
                         .KeepAlive();
    }
    _jumpTween.Restart();
}

void PowerUpButtonView::RefreshIcon() {
    // A revive and the clean-up after a win throw the bomb even while its button is locked or disabled.
    const bool playing = _animationsPlaying > 0;
    _powerUpIcon.SetActive(playing || !_lock.Transform().Active());
    TintImages(_powerUpIcon, playing || _button.Interactable() ? Color::White() : Colors::DisableButton);

    constexpr Sorting KOverHud{Theme::Layers::KHud.Layer, Theme::Layers::KHud.Order + 50};
    // While playing, the icon is lifted above the HUD; afterwards it gives up its own sorting.
    _powerUpIcon.SetSorting(playing ? std::optional{KOverHud} : std::nullopt);
}

} // namespace Driftwood
