/*
 * Reads back from a game's journal what the outside services were called with, and sets up games
 * for a chosen platform.
 */
#pragma once

#include "support/Game.h"

namespace Driftwood {

/// The arguments of every such call in the journal, oldest first.
inline std::vector<Json> CallsOf(const Game& game, std::string_view service, const std::string& call) {
    std::vector<Json> calls;
    for (const Json& line : game.JournalOf(service))
        if (line.at("call") == call) calls.push_back(line.at("with"));
    return calls;
}

// Narrows the logged analytics events to those of one name, keeping their order.
inline std::vector<Json> EventsOf(const Game& game, const std::string& event) {
    std::vector<Json> events = CallsOf(game, "analytics", "LogEvent");
    std::erase_if(events, [&event](const Json& with) { return with.at("event") != event; });
    return events;
}

// Afterwards CallsOf finds only what was called from here on, without the calls made during
// launch.
inline void ClearJournal(Game& game) {
    game.Files.Contents[Journal::KFileName].clear();
}

inline GameSetup On(RuntimePlatform platform) {
    GameSetup setup;
    setup.Options.Launch.Platform = platform;
    return setup;
}

} // namespace Driftwood
