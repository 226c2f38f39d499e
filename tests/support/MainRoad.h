/*
 * Shortcuts for tests that walk from the map into a level and back.
 */
#pragma once

#include "support/SeasonedPlayer.h"

#include <fmt/format.h>

namespace Driftwood {

inline void PressAndAwait(Game& game, std::string_view button, std::string_view scene) {
    game.Press(button);
    // The scene alone is not enough, as a panel may still be open over it.
    game.StepUntil([&] { return game.Scene() == scene && game.Panels().empty(); }, scene);
    game.Settle();
}

inline void Start(Game& game, int level) {
    // The map must be showing, with this level on it.
    game.Press(fmt::format("SagaMapLevelView/{}", level));
    PressAndAwait(game, "LevelInfoPanelView/_playButton", "Gameplay");
}

inline int Lives(Game& game) {
    return game.SaveData()["Energy"]["CurrentAmount"];
}

/// Level 11 has faces enough to lose it at will.
inline GameSetup OnLevelEleven(int lives, int coins = 0) {
    // Doubled braces are literal ones for fmt; only the single pair takes the number of lives.
    return SeasonedPlayer(coins, fmt::format(R"({{"Progress": {{"CurrentLevel": 11, "HighestCompletedLevel": 10}},
        "Energy": {{"CurrentAmount": {}, "RefillStartedUtc": "2030-01-01T12:00:00Z"}}}})",
                                             lives));
}

} // namespace Driftwood
