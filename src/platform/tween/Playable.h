#pragma once

#include "platform/scene/Node.h"
#include "platform/tween/Tween.h"

/// The machinery under Tween and Sequence.
namespace Driftwood::Detail {

/// Something with a playhead, moved by the runner or by the timeline it is nested in.
class Playable {
public:
    Playable(Node& target, Ease ease) : Target(target), Curve(ease) {}
    virtual ~Playable() = default;

    /// All its loops together, in its own time.
    float Total() const { return Length() * static_cast<float>(Loops); }
    /// All its loops together, as they pass in the timeline or runner that moves it.
    float PlayingTime() const { return Total() / TimeScale; }
    bool IsAlive() const { return !Killed && Target; }

    void Seek(float position);
    void Rewind();
    virtual void Kill() { Killed = true; }
    /// Once it is dead: a callback may hold its own tween, which would keep both in memory for ever.
    virtual void DropCallbacks() { OnPlay = OnComplete = nullptr; }

    Handle<Node> Target;
    Easing Curve;
    float TimeScale = 1;
    int Loops = 1;
    bool Unscaled = false;
    bool AutoKill = true;
    std::function<void()> OnPlay;
    std::function<void()> OnComplete;

    float Position = 0;
    bool Playing = true;
    bool Backwards = false;
    bool Nested = false;
    bool Completed = false;
    bool Killed = false;
    std::vector<CancellationToken> KillOn;
    std::vector<TaskCompletionSource<>> Waiters;

protected:
    virtual float Length() const = 0;
    /// Shows the state at `progress` of one loop. Returns false if it was stopped on the way there.
    virtual bool Show(float progress) = 0;
    virtual void ShowStart() = 0;

private:
    bool _begun = false;
};

class ValueTween final : public Playable {
public:
    using Apply = std::function<void(float easedProgress)>;

    /// `begin` is called once, when the tween first moves, and takes the start values.
    ValueTween(Node& target, float duration, std::function<Apply()> begin)
        : Playable(target, Ease::OutQuad), _duration(duration), _begin(std::move(begin)) {}

protected:
    float Length() const override { return _duration; }
    bool Show(float progress) override;
    void ShowStart() override;

private:
    float _duration;
    std::function<Apply()> _begin;
    Apply _apply;
};

class Timeline final : public Playable {
public:
    explicit Timeline(Node& target) : Playable(target, Ease::Linear) {}

    void Add(float time, std::shared_ptr<Playable> tween, std::function<void()> callback);
    void Kill() override;
    void DropCallbacks() override;

    float End = 0;
    float LastAppendedAt = 0;

protected:
    float Length() const override { return End; }
    bool Show(float progress) override;
    void ShowStart() override;

private:
    struct Entry {
        float Start;
        std::shared_ptr<Playable> Child;
        std::function<void()> Callback;
        bool Called = false;
    };

    void SeekChild(const Entry& entry, float time) const;

    std::vector<Entry> _entries;
    float _shownTime = 0;
};

} // namespace Driftwood::Detail
