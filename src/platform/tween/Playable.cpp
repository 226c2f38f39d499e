/*
 * Moves playheads and shows the state they point at. Seek clamps the position, folds the loops
 * into a progress from 0 to 1 and hands it to Show, which applies a value or seeks the children of
 * a timeline. Callbacks run in the midst of this and may kill, pause or extend what is playing, so
 * the state is checked again after them.
 */
#include "platform/tween/Playable.h"

#include "platform/core/Errors.h"

#include <ranges>

namespace Driftwood::Detail {
namespace {

/// Sums of frame times are a little off; a playhead this close to a moment has reached it.
constexpr float KSlack = 1e-4f;

} // namespace

void Playable::Seek(float position) {
    if (!IsAlive()) return;
    const bool atEnd = position >= Total() - KSlack;
    Position = atEnd ? Total() : std::max(position, 0.0f);
    // Leaving the end arms completion again, so a tween played back and forth completes each time
    // it arrives.
    if (!atEnd) Completed = false;
    if (!_begun) {
        _begun = true;
        if (OnPlay) RunGuarded(OnPlay);
        if (!IsAlive()) return;
    }

    const float loops = atEnd ? static_cast<float>(Loops) : Length() > 0 ? Position / Length() : 0;
    // Odd loops run backwards: 1.25 loops give 1 - |1 - 1.25| = 0.75, and two whole loops end at
    // 0.
    const float progress = 1 - std::abs(1 - std::fmod(loops, 2.0f));
    if (!Show(progress) || !atEnd || std::exchange(Completed, true)) return;
    // Cleared before the callback, so that a callback can restart the tween.
    Playing = false;
    if (OnComplete) RunGuarded(OnComplete);
}

void Playable::Rewind() {
    if (!IsAlive()) return;
    ShowStart();
    Position = 0;
    _begun = Completed = false;
}

bool ValueTween::Show(float progress) {
    RunGuarded([&] {
        // Kept through a rewind, so the start values are those of the first move.
        if (!_apply) _apply = _begin();
        _apply(Curve(progress));
    });
    return IsAlive();
}

void ValueTween::ShowStart() {
    if (_apply) _apply(0);
}

void Timeline::Add(float time, std::shared_ptr<Playable> tween, std::function<void()> callback) {
    // Uses the child's loops and time scale as they are now: 2 seconds at a scale of 2 take up 1.
    End = std::max(End, time + (tween ? tween->PlayingTime() : 0));
    if (tween) tween->Nested = true;
    // Show stops at the first entry that starts too late, so the entries must stay sorted.
    // upper_bound puts equal times in order of adding.
    _entries.insert(std::ranges::upper_bound(_entries, time, {}, &Entry::Start),
                    {time, std::move(tween), std::move(callback)});
}

void Timeline::Kill() {
    Playable::Kill();
    for (const Entry& entry : _entries)
        if (entry.Child) entry.Child->Kill();
}

void Timeline::DropCallbacks() {
    Playable::DropCallbacks();
    for (const Entry& entry : std::exchange(_entries, {}))
        if (entry.Child) entry.Child->DropCallbacks();
}

bool Timeline::Show(float progress) {
    const float time = Curve(progress) * End;
    // Going back, later children are undone first, so the earliest has the last word on a value
    // they share. Callbacks don't run, and stay marked as called until a rewind.
    if (time < std::exchange(_shownTime, time) - KSlack) {
        for (const Entry& entry : std::views::reverse(_entries))
            if (entry.Child && entry.Child->Position > 0) SeekChild(entry, time);
        return IsAlive();
    }
    // By index, and never through a reference: a callback may add to this timeline.
    for (size_t i = 0; i < _entries.size() && _entries[i].Start <= time + KSlack; ++i) {
        const float start = _entries[i].Start;
        const bool wasPlaying = Playing;
        if (_entries[i].Child) {
            // A completed child is left alone, or it would overwrite what a later one does to the
            // same value.
            if (!_entries[i].Child->Completed) SeekChild(_entries[i], time);
        } else if (_entries[i].Callback && !std::exchange(_entries[i].Called, true)) {
            // Runs a copy, because adding an entry may move the stored function while it runs.
            RunGuarded(std::function{_entries[i].Callback});
        }
        if (!IsAlive()) return false;
        // A callback paused the timeline, so the playhead goes back to that entry: a step from 0.9
        // to 1.1 with a pause at 1 stays at 1. If it was paused already, as Complete() allows, it
        // runs on.
        if (wasPlaying && !Playing) {
            _shownTime = start;
            Position = start;
            return false;
        }
    }
    return true;
}

void Timeline::SeekChild(const Entry& entry, float time) const {
    entry.Child->Seek(std::max(time - entry.Start, 0.0f) * entry.Child->TimeScale);
}

void Timeline::ShowStart() {
    _shownTime = 0;
    for (Entry& entry : std::views::reverse(_entries)) {
        entry.Called = false;
        if (entry.Child) entry.Child->Rewind();
    }
}

} // namespace Driftwood::Detail
