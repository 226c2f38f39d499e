/*
 * Controls playables through handles that share them. Settings and Play only change fields, while
 * Rewind and Complete move the playhead within the call. A sequence hands its timeline to the
 * engine's tween runner and places entries by two marks: End, where the next one is appended, and
 * LastAppendedAt, where Join starts.
 */
#include "platform/tween/Tween.h"

#include "platform/Engine.h"
#include "platform/tasks/Waits.h"
#include "platform/tween/Playable.h"
#include "platform/tween/TweenRunner.h"

namespace Driftwood {

using Detail::Playable;
using Detail::Timeline;

Playable* Tween::Alive() const {
    return _playable && _playable->IsAlive() ? _playable.get() : nullptr;
}

template <class T>
Tween Tween::With(T Playable::* setting, T value) const {
    if (Playable* playable = Alive()) playable->*setting = std::move(value);
    return *this;
}

// clang-format off
Tween Tween::SetEase(const Easing& easing) const { return With(&Playable::Curve, easing); }
Tween Tween::SetYoyoLoops(int loops) const { return With(&Playable::Loops, loops); }
Tween Tween::SetTimeScale(float scale) const { return With(&Playable::TimeScale, scale); }
Tween Tween::SetUnscaled() const { return With(&Playable::Unscaled, true); }
Tween Tween::KeepAlive() const { return With(&Playable::AutoKill, false); }
Tween Tween::OnPlay(std::function<void()> callback) const { return With(&Playable::OnPlay, std::move(callback)); }
Tween Tween::OnComplete(std::function<void()> callback) const { return With(&Playable::OnComplete, std::move(callback)); }
// clang-format on

bool Tween::IsActive() const {
    // A completed tween that isn't kept counts as inactive at once, even if it hasn't been marked
    // as killed.
    return Alive() && !(_playable->Completed && _playable->AutoKill);
}

bool Tween::IsPlaying() const {
    return Alive() && _playable->Playing;
}

void Tween::Play() const {
    if (!Alive()) return;
    _playable->Backwards = false;
    // A completed tween stays stopped until it is rewound or played backwards.
    _playable->Playing = !_playable->Completed;
}

void Tween::PlayBackwards() const {
    if (!Alive()) return;
    _playable->Backwards = true;
    _playable->Playing = _playable->Position > 0;
}

void Tween::Pause() const {
    With(&Playable::Playing, false);
}

void Tween::Rewind() const {
    Pause();
    if (Alive()) _playable->Rewind();
}

void Tween::Restart() const {
    Rewind();
    Play();
}

void Tween::Complete() const {
    // The copy keeps the playable in memory if a callback drops this handle during the seek.
    if (const auto playable = _playable; Alive() && !playable->Completed) playable->Seek(playable->Total());
}

void Tween::Kill() const {
    if (_playable) _playable->Kill();
}

Task<> Tween::Finished(CancellationToken token) const {
    // Tested first, so a cancelled token kills even a tween that has completed and was kept.
    if (token.IsCancellationRequested()) {
        Kill();
        return NextFrame(std::move(token));
    }
    if (!Alive() || _playable->Completed) return {};
    // A nested tween is moved by its timeline and not by the runner, which is therefore asked to
    // watch it.
    if (_playable->Nested) Engine::Current().Tweens().Watch(_playable);
    // Tokens and waiters gather on the playable, so several waits can stand at once, and
    // cancelling one of their tokens ends the tween for all.
    _playable->KillOn.push_back(std::move(token));
    return _playable->Waiters.emplace_back().GetTask();
}

Sequence::Sequence(Node& target) : Tween(Engine::Current().Tweens().Start(std::make_shared<Timeline>(target))) {}

float Sequence::Duration() const {
    return Alive() ? Alive()->PlayingTime() : 0;
}

Sequence Sequence::Append(const Tween& tween) const {
    // The cast holds because a sequence's playable is made as a Timeline. With End at 2, a tween
    // of 1 second starts at 2 and moves End to 3, and a Join after it starts at 2 too.
    if (auto* timeline = static_cast<Timeline*>(Alive())) timeline->LastAppendedAt = timeline->End;
    return Join(tween);
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    const auto* timeline = static_cast<Timeline*>(Alive());
    // An interval of zero leaves End alone but moves LastAppendedAt there, so a following Join
    // starts with the callback.
    return AppendInterval(0).InsertCallback(timeline ? timeline->End : 0, std::move(callback));
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (auto* timeline = static_cast<Timeline*>(Alive()))
        timeline->LastAppendedAt = std::exchange(timeline->End, timeline->End + seconds);
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    return Insert(Alive() ? static_cast<Timeline*>(Alive())->LastAppendedAt : 0, tween);
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
    // A tween given to a dead sequence is killed, or it would go on playing by itself.
    if (Alive() && tween._playable)
        static_cast<Timeline*>(Alive())->Add(time, tween._playable, nullptr);
    else
        tween.Kill();
    return *this;
}

Sequence Sequence::InsertCallback(float time, std::function<void()> callback) const {
    if (auto* timeline = static_cast<Timeline*>(Alive())) timeline->Add(time, nullptr, std::move(callback));
    return *this;
}

Sequence Sequence::AppendPause() const {
    // The timeline owns this callback, so a plain pointer outlives it, while a shared one would
    // keep the timeline in memory. Timeline::Show notices the change and stops there. On a dead
    // sequence the pointer is null, but the callback is never added.
    return AppendCallback([playable = Alive()] { playable->Playing = false; });
}

} // namespace Driftwood
