#pragma once

#include <string>

namespace Driftwood {

struct AdjustEvents;

enum class EventType {
    LevelEnd,
    LevelFail,
    PowerUpUsage,
    SessionStart,
    EventLevelStart,
    LevelQuit,
    AdWatched,
    EconomyTransaction,
    StartUpLoadingTime,
    UiInteraction,
    QuestStarted,
    QuestFinished,
};

namespace FirebaseEvents {

/// The event's name for analytics.
std::string NameOf(EventType param);

} // namespace FirebaseEvents

namespace EventTypeExtensions {

/// The event's token for attribution; empty if it isn't sent there.
std::string ToAdjustEvent(EventType param, const AdjustEvents& tokens);

} // namespace EventTypeExtensions

} // namespace Driftwood
