/*
 * Steps standalone tweens by the frame's time, kills the cancelled and finished ones, and drops
 * the dead from a shared list. Update runs two passes: Advance moves a tween and releases its
 * waiters, then the sweep decides what leaves the list. Nested tweens pass through the same list
 * without being moved, so that code awaiting them is resumed.
 */
#include "platform/tween/TweenRunner.h"

#include "platform/Engine.h"
#include "platform/tween/Playable.h"

namespace Driftwood {
namespace {

void Retire(Detail::Playable& tween) {
    tween.Kill();
    tween.DropCallbacks();
}

} // namespace

Tween TweenRunner::Start(std::shared_ptr<Detail::Playable> playable) {
    return Tween{_tweens.emplace_back(std::move(playable))};
}

void TweenRunner::Watch(const std::shared_ptr<Detail::Playable>& playable) {
    if (std::ranges::find(_tweens, playable) == _tweens.end()) _tweens.push_back(playable);
}

void TweenRunner::KillAllOn(const Node& target) {
    for (const auto& tween : _tweens)
        if (!tween->Nested && tween->Target.Get() == &target) tween->Kill();
}

void TweenRunner::Update(const FrameTime& time) {
    // Tweens that a callback starts here first move in the next frame.
    for (size_t i = 0, count = _tweens.size(); i < count; ++i) Advance(*_tweens[i], time);
    // Erasing waits until the loop is over, so the indices above stay valid while callbacks
    // append.
    std::erase_if(_tweens, [](const auto& tween) {
        // Its sequence holds it, and moves it. One that is awaited stays, so that its wait ends.
        if (tween->Nested) return tween->Waiters.empty();
        if (tween->IsAlive() || !tween->Waiters.empty()) return false;
        Retire(*tween);
        return true;
    });
}

void TweenRunner::Advance(Detail::Playable& tween, const FrameTime& time) {
    if (std::ranges::any_of(tween.KillOn, &CancellationToken::IsCancellationRequested)) tween.Kill();
    if (tween.Playing && !tween.Nested) {
        // With a delta of 0.02 and a TimeScale of 2, the position moves by 0.04.
        const float step = (tween.Unscaled ? time.UnscaledDeltaTime : time.DeltaTime) * tween.TimeScale;
        tween.Seek(tween.Position + (tween.Backwards ? -step : step));
        if (tween.Backwards && tween.Position == 0) tween.Playing = false;
    }
    if (tween.Completed && tween.AutoKill && !tween.Nested) tween.Kill();
    if (tween.IsAlive() && !tween.Completed) return;
    tween.KillOn.clear();
    // The list is moved out first, so a resumed waiter that awaits the tween again does not alter
    // the list being walked.
    for (const auto& waiter : std::exchange(tween.Waiters, {})) waiter.TrySetResult();
}

void TweenRunner::Clear() {
    for (const auto& tween : std::exchange(_tweens, {})) Retire(*tween);
}

} // namespace Driftwood
