#pragma once

#include "platform/tasks/Task.h"
#include "platform/tween/Easing.h"

namespace Driftwood {

class Node;

namespace Detail {
class Playable;
}

/// A running change of something on a node; Tweens.h makes them. Copies refer to the same tween.
///
/// A tween plays from the moment it is made, and takes its start value when it first moves. It ends with its node.
/// Callbacks come from the frame's tween update, never from the call that sets them. On an empty or killed tween
/// every operation does nothing. `co_await tween` waits until it has completed or been killed.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<Detail::Playable> playable) : _playable(std::move(playable)) {}

    /// OutQuad unless set; linear for punches and sequences.
    Tween SetEase(const Easing& easing) const;
    /// Plays that many times, each time in the other direction. Not for sequences.
    Tween SetYoyoLoops(int loops) const;
    Tween SetTimeScale(float scale) const;
    /// Goes on while the game is paused.
    Tween SetUnscaled() const;
    /// Survives its completion, to be rewound or played backwards.
    Tween KeepAlive() const;
    /// When it begins to move, and again after every rewind.
    Tween OnPlay(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;

    /// Alive: playing, paused, or completed and kept.
    bool IsActive() const;
    bool IsPlaying() const;

    void Play() const;
    void PlayBackwards() const;
    /// A sequence may do this from one of its own callbacks, and stops right there.
    void Pause() const;
    /// Back to the start values, paused.
    void Rewind() const;
    void Restart() const;
    /// Jumps to the end within the call, with every callback on the way.
    void Complete() const;
    /// Stops it where it stands. Whoever waits for it goes on at the next tween update.
    void Kill() const;

    /// Cancelling the token kills the tween at its next update, and the wait ends normally.
    /// A token that is cancelled already kills it too, but fails the wait.
    Task<> Finished(CancellationToken token = {}) const;

protected:
    friend class Sequence;

    Detail::Playable* Alive() const;

private:
    template <class T>
    Tween With(T Detail::Playable::* setting, T value) const;

    std::shared_ptr<Detail::Playable> _playable;
};

/// A timeline of tweens and callbacks, which ends with `target`. What it is given no longer plays by itself.
///
/// Set a tween up before adding it. Things that start at the same time run in the order of adding.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(Node& target);

    /// How long it plays, time scale included: the time it takes up when it is added to another sequence.
    float Duration() const;

    /// At the end of everything so far.
    Sequence Append(const Tween& tween) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence AppendInterval(float seconds) const;
    /// Together with the tween that was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float time, const Tween& tween) const;
    Sequence InsertCallback(float time, std::function<void()> callback) const;
    /// Pauses the sequence at the end of everything so far, until Play().
    Sequence AppendPause() const;
};

} // namespace Driftwood
