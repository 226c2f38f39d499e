/*
 * Gives each event type its analytics name and picks its attribution token from the configuration.
 * Every type has a name, but just five have a token; the others reach analytics alone. Both
 * functions throw on a value outside the enum.
 */
#include "services/analytics/EventType.h"

#include "platform/core/Errors.h"
#include "services/sdk/AttributionConfig.h"

namespace Driftwood {

std::string FirebaseEvents::NameOf(EventType param) {
    switch (param) {
    case EventType::LevelEnd: return "level_end";
    case EventType::LevelFail: return "level_fail";
    case EventType::PowerUpUsage: return "power_up_used";
    case EventType::SessionStart: return "custom_session_start";
    case EventType::EventLevelStart: return "level_start";
    case EventType::LevelQuit: return "level_quit";
    case EventType::AdWatched: return "ad_watched";
    case EventType::EconomyTransaction: return "economy_transaction";
    case EventType::StartUpLoadingTime: return "startup_loading_time";
    case EventType::UiInteraction: return "ui_interaction";
    case EventType::QuestStarted: return "quest_started";
    case EventType::QuestFinished: return "quest_finished";
    }
    throw ArgumentOutOfRange("param", param);
}

std::string EventTypeExtensions::ToAdjustEvent(EventType param, const AdjustEvents& tokens) {
    // The default below would return an empty token for an invalid value, as if attribution simply
    // didn't take the event. The upper bound is the last enumerator, so it has to move when a type
    // is added after QuestFinished.
    if (param < EventType::LevelEnd || param > EventType::QuestFinished) throw ArgumentOutOfRange("param", param);
    switch (param) {
    case EventType::LevelEnd: return tokens.LevelEnd;
    case EventType::LevelFail: return tokens.LevelFail;
    case EventType::EventLevelStart: return tokens.LevelStart;
    case EventType::LevelQuit: return tokens.LevelQuit;
    case EventType::AdWatched: return tokens.AdWatched;
    default: return {};
    }
}

} // namespace Driftwood
