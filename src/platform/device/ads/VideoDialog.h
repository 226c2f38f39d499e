#pragma once

#include "platform/scene/Component.h"
#include "platform/tasks/Task.h"

namespace Driftwood {

class Image;
class Label;
class Slider;

/// The full-screen card that stands in for a rewarded video. It runs on while the game is paused.
class VideoDialog final : public Behaviour, public IView {
public:
    static constexpr int KSeconds = 5;

    explicit VideoDialog(Node& node);

    /// Ends when the player closes the card, and tells whether the countdown was over by then.
    Task<bool> Play() const { return _closed.GetTask(); }

    void Update() override;

private:
    void Animate();
    void ShowSecondsLeft();

    Node& _content;
    Node& _rays;
    Node& _carousel;
    Image& _chest;
    Node& _plank;
    Slider& _progress;
    Label& _countdownText;
    Label& _hintText;
    Subscription _closeClicks;
    TaskCompletionSource<bool> _closed;
    float _elapsed = 0;
    int _secondsLeft = KSeconds;
};

} // namespace Driftwood
