#pragma once

#include "support/Game.h"
#include "tutorials/TutorialId.h"

#include <nlohmann/json.hpp>

namespace Driftwood {

/// A player on level 2 whom no tutorial interrupts, and for whom offers are unlocked. `patch` goes on top.
inline GameSetup SeasonedPlayer(int coins = 0, const std::string& patch = "{}") {
    Json data = ParseJson(R"({"Flags": {"IntroAnimationPlayed": true}, "Tutorial": {"MatchBarTutorialComplete": true},
                              "Progress": {"CurrentLevel": 2, "HighestCompletedLevel": 1}})");
    data["Currencies"]["Currencies"]["0"] = coins;
    for (int id = 1; id <= static_cast<int>(TutorialId::QuestResourceTutorial); ++id)
        data["Tutorial"]["TutorialProgress"][std::to_string(id)] = true;
    data.merge_patch(ParseJson(patch));
    return {.SaveData = JsonText(data)};
}

} // namespace Driftwood
