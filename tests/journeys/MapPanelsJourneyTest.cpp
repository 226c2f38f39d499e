/*
 * Opens eight panels over the map on four screen shapes and checks that nothing drawn of a panel
 * touches the map's HUD. Each entry pairs a save that makes the panel available with the presses
 * that open it, and each pairing with a shape runs in a game of its own. Once the panel has come
 * to rest, the drawn parts are sorted into panel and HUD, and their rectangles are compared.
 */
#include "foundation/panels/PanelView.h"
#include "levelflow/screens/MainScreenView.h"
#include "support/DrawnParts.h"
#include "support/SeasonedPlayer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Driftwood {
namespace {

constexpr const char* KQuestButton = "QuestHudView/_questHudButton";
constexpr const char* KChestButton = "RewardPanelView/_tapToContinueButton";

/// On its way to a quest's target level, with some of its resources collected and the rest still to drop.
GameSetup OnTheQuest(int quest, int level, std::string_view collected, std::string_view drops) {
    Json data =
        ParseJson(SeasonedPlayer(0, fmt::format(R"({{"Progress": {{"CurrentLevel": {}, "HighestCompletedLevel": {}}},
                                           "Quests": {{"Current": {}, "ResourcesCollected": {},
                                                       "LevelResourceStash": {}}}}})",
                                                level, level - 1, quest, collected, drops))
                      .SaveData);
    // The first quest's drops make way.
    for (const char* first : {"3", "5", "6", "8", "11", "12"}) data["Quests"]["LevelResourceStash"][first] = nullptr;
    return {.SaveData = JsonText(data)};
}

/// Six stars are won, and the first chest of the track, at five, waits.
GameSetup WithAChestDue() {
    return SeasonedPlayer(0, R"({"Progress": {"LevelProgress": {
        "1": {"BestTime": 10, "BestScore": 100, "MaxCombo": 1, "MaxStars": 3},
        "2": {"BestTime": 10, "BestScore": 100, "MaxCombo": 1, "MaxStars": 3}}}})");
}

/// The camp's bananas are all in, and its target level is won.
GameSetup AtTheCampsEnd() {
    return SeasonedPlayer(0, R"({"Progress": {"CurrentLevel": 13, "HighestCompletedLevel": 12},
                                 "Quests": {"Current": 0, "ResourcesCollected": {"0": 8}}})");
}

// Leaves the game with the quest's chest on screen. Dialogues and the choice of a decoration may
// come in between, in whatever order and number, so both buttons are looked for in each round and
// tapped when present.
void CompleteTheQuest(Game& game) {
    game.Press(KQuestButton);
    game.Press("QuestsPanelView/_actionButton");
    for (int tries = 0; !game.FindTarget(KChestButton); ++tries) {
        // Each round steps two frames, so this allows at least 4000, a little over a minute of
        // play. Throwing makes the test fail where the loop would otherwise run on.
        if (tries == 2000) throw std::runtime_error("the quest's chest never came");
        for (const char* next : {"DialogsView/_forwardButton", "QuestDecorationSelectorPanelView/_confirmButton"})
            if (const auto point = game.FindTarget(next)) game.Tap(*point);
        game.Step(2);
    }
}

/// What is drawn of the open panels and of the map's HUD, as rectangles on the screen.
struct Drawn {
    std::vector<Rect> Panels;
    std::vector<Rect> Hud;
};

Drawn DrawnPanelsAndHud() {
    Drawn drawn;
    // The parts come from whatever is on screen now, so the game must still be alive and at rest
    // when this is called.
    for (const auto& [node, camera, bounds] : DrawnParts()) {
        if (node->GetInParent<PanelView>()) drawn.Panels.push_back(bounds);
        // Parts of the main screen that another camera draws are left out and do not count as HUD.
        if (node->GetInParent<MainScreenView>() && camera == CameraKind::Main) drawn.Hud.push_back(bounds);
    }
    return drawn;
}

TEST(MapPanels, LeaveTheHudInSightAtEveryShape) {
    const struct {
        const char* name;
        // Kept unshaped, since the same setup serves all four shapes and a copy takes the size and
        // the notch.
        GameSetup setup;
        std::function<void(Game&)> open;
    } panels[] = {
        {"the mill's quest, with three resources",
         OnTheQuest(3, 35, R"({"1": 4, "2": 2, "3": 0})",
                    R"({"31": 0, "32": 0, "35": 4, "36": 4, "37": 4, "38": 4, "40": 4})"),
         [](Game& game) { game.Press(KQuestButton); }},
        {"the jetty's quest, with two", OnTheQuest(1, 18, R"({"1": 3, "2": 0})", R"({"16": 0, "17": 1, "20": 4})"),
         [](Game& game) { game.Press(KQuestButton); }},
        // It opens as soon as the map shows.
        {"the star track's chest", WithAChestDue(), [](Game&) {}},
        {"a quest's chest", AtTheCampsEnd(), CompleteTheQuest},
        {"the shop", SeasonedPlayer(), [](Game& game) { game.Press("HudCoinsView/_button"); }},
        {"the lives shop", SeasonedPlayer(), [](Game& game) { game.Press("HudEnergyView/_button"); }},
        {"the settings", SeasonedPlayer(), [](Game& game) { game.Press("MainScreenView/_settingsButton"); }},
        {"a level's, with the offer of the extension below", SeasonedPlayer(),
         [](Game& game) { game.Press("SagaMapLevelView/2"); }},
    };
    const struct {
        Vec2 size;
        float notch;
    } shapes[] = {{{540, 960}, 0}, {{540, 1260}, 70}, {{720, 960}, 0}, {{1080, 1920}, 0}};
    // The last shape doubles the first in both directions, which shows whether the layout depends
    // on the number of pixels rather than on the proportions.
    for (const auto& [name, setup, open] : panels)
        for (const auto& [size, notch] : shapes) {
            SCOPED_TRACE(testing::Message()
                         << name << " at " << size.x << "x" << size.y << " with a notch of " << notch);
            GameSetup shaped = setup;
            shaped.Options.Screen.Size = size;
            shaped.Options.Screen.Unsafe.Top = notch;
            Game game{shaped};
            open(game);
            game.Settle();
            const Drawn drawn = DrawnPanelsAndHud();
            // Without HUD or panel parts the count at the end would be zero and prove nothing, so
            // the test stops here in that case.
            ASSERT_FALSE(drawn.Hud.empty());
            ASSERT_FALSE(drawn.Panels.empty());
            const auto coversTheHud = [&](const Rect& part) {
                return std::ranges::any_of(drawn.Hud, [&](const Rect& hud) { return hud.Overlaps(part); });
            };
            // Counts the offending panel parts, each once, however many HUD parts it touches.
            EXPECT_EQ(std::ranges::count_if(drawn.Panels, coversTheHud), 0);
        }
}

} // namespace
} // namespace Driftwood
