/*
 * Builds a card with a chest, turning rays, a ring of faces and a countdown, and runs it on
 * unscaled time. The constructor creates the nodes; from then on Update adds each frame's time to
 * _elapsed, and Animate and ShowSecondsLeft derive what is shown from it and from _secondsLeft. A
 * click on the close button completes _closed, the source of Play's task. Nothing here ends the
 * task when the countdown runs out: the card waits for that click.
 */
#include "platform/device/ads/VideoDialog.h"

#include "platform/Engine.h"
#include "platform/text/Localization.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Kit.h"

namespace Driftwood {
namespace {

constexpr Vec2 KStageCenter{0, 40};

Node& AddScreen(Node& node) {
    Kit::MakeCanvas(node, Theme::Layers::KDevice);
    Kit::AddBackdrop(node, "backdrops/gameplay");
    Kit::AddTapBlocker(node);
    Node& content = Kit::AddSafeArea(node);
    Kit::AddBadge(content, "_noticeText", "ui/pill", Place::TopLeft({255, -100}, {430, 76}))
        .Text.SetText(Localize("video_dialog_notice"));
    Kit::AddLabel(content, "_titleText", Localize("video_dialog_title"), Theme::KTitle.Sized(110),
                  Place::Center({0, 640}, {960, 140}));
    return content;
}

Node& AddRays(Node& content) {
    Image& rays = Kit::AddImage(content, "effects/rays", Place::Center(KStageCenter, {1100, 1100}));
    rays.SetColor(Theme::KPaper.WithAlpha(0.7f));
    return rays.Transform();
}

Node& AddCarousel(Node& content) {
    const Sprite riders[] = {"faces/crab",   "faces/fish",      "faces/turtle", "faces/octopus",
                             "faces/parrot", "faces/butterfly", "faces/whale",  "faces/flamingo"};
    Node& carousel = content.AddChild(Place::Center(KStageCenter));
    float degrees = 0;
    for (const Sprite rider : riders) {
        Kit::AddIcon(carousel, rider, Place::Center(Vec2::Direction(degrees) * 410, {160, 160}));
        // Eight riders come out 45 degrees apart, and another entry in the array would close the
        // ring up by itself.
        degrees += 360.0f / std::size(riders);
    }
    return carousel;
}

} // namespace

// The fields are initialised in the header's order, so _content must stay declared ahead of what
// is added to it, and _plank ahead of its bar and labels.
VideoDialog::VideoDialog(Node& node)
    : Behaviour(node),
      _content(AddScreen(node)),
      _rays(AddRays(_content)),
      _carousel(AddCarousel(_content)),
      _chest(Kit::AddImage(_content, "chests/closed", Place::Center(KStageCenter + Vec2{0, 30}))),
      _plank(Kit::AddImage(_content, "ui/plank", Place::Center({0, -680}, {Theme::KPanelWidth, 260})).Transform()),
      _progress(Kit::AddBar(_plank, "ui/bar_green", Place::Center({-60, -40}, {700, 56}))),
      _countdownText(Kit::AddLabel(_plank, "_countdownText", std::to_string(KSeconds), Theme::KTitle,
                                   Place::Center({365, -38}, {100, 100}))),
      _hintText(Kit::AddLabel(_plank, "_hintText", Localize("video_dialog_wait"), Theme::KNumber,
                              Place::Center({0, 56}, {840, 80}))) {
    Button& close = Kit::AddCloseButton(_content);
    close.Transform().SetAnchoredPosition({-100, -100});
    // Closing early is allowed and gives false.
    _closeClicks = close.OnClick().Subscribe([this] { _closed.TrySetResult(_secondsLeft == 0); });
}

void VideoDialog::Update() {
    _elapsed += Time().UnscaledDeltaTime;
    Animate();
    // The cast drops the fraction: 0.9 s still shows 5, 1.0 s shows 4, and from 5.0 s on max holds
    // it at 0.
    const int secondsLeft = std::max(0, KSeconds - static_cast<int>(_elapsed));
    // exchange stores the new number and hands back the old, so the texts are touched only on a
    // change. As 0 is reached once and then stays, the check icon is added a single time.
    if (std::exchange(_secondsLeft, secondsLeft) != secondsLeft) ShowSecondsLeft();
}

void VideoDialog::Animate() {
    _progress.SetValue(_elapsed / KSeconds);
    _rays.SetRotation(_elapsed * 12);
    _carousel.SetRotation(_elapsed * -24);
    // Turning each face back by the ring's angle keeps it upright.
    for (const auto& rider : _carousel.Children()) rider->SetRotation(-_carousel.Rotation());
    _chest.Transform().SetRotation(_secondsLeft > 0 ? std::sin(_elapsed * 9) * _elapsed : 0);
}

void VideoDialog::ShowSecondsLeft() {
    if (_secondsLeft > 0) return _countdownText.SetText(std::to_string(_secondsLeft));
    _countdownText.SetVisible(false);
    Kit::AddIcon(_plank, "icons/check", _countdownText.Transform().GetPlace());
    _hintText.SetText(Localize("video_dialog_done"));
    _chest.SetSprite("chests/open");
    Tweens::PunchScale(_chest.Transform(), Vec2::All(0.2f), 0.4f, 6, 0.5f).SetUnscaled();
}

} // namespace Driftwood
