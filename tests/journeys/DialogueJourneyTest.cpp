/*
 * Opens four dialogues on three screen shapes and checks, page by page, that the speaker and her
 * bubble cover nothing the dialogue is about. A save that marks one tutorial as unfinished brings
 * up the dialogue, some by themselves and some after a button is pressed. The drawn parts are then
 * sorted into dialogue and subject by small predicates over the node tree, and their rectangles
 * are compared pair by pair.
 */
#include "economy/chest/RewardPanelView.h"
#include "foundation/dialogs/DialogsView.h"
#include "meta/questpanels/QuestPanelViews.h"
#include "meta/questpanels/QuestResourceProgressView.h"
#include "meta/starprogress/StarProgressHudView.h"
#include "support/DrawnParts.h"
#include "support/SeasonedPlayer.h"

#include <functional>

namespace Driftwood {
namespace {

constexpr const char* KForwardButton = "DialogsView/_forwardButton";

// Starts at the node itself and climbs through its parents, so parts drawn deep inside a named
// node count as belonging to it.
bool Within(const Node& node, std::string_view name) {
    for (const Node* part = &node; part; part = part->Parent())
        if (part->Name() == name) return true;
    return false;
}

// Told apart by sprite, so other images of the dialogue, such as its button, may lie over the
// subject without being counted.
bool IsTheCastawayOrHerBubble(const Node& node) {
    const Image* image = node.Get<Image>();
    return node.GetInParent<DialogsView>() && image &&
           (image->GetSprite() == Sprite{"characters/castaway"} || image->GetSprite() == Sprite{"ui/bubble"});
}

bool IsWhatTheQuestNeedsOrAsksFor(const Node& node) {
    return node.GetInParent<QuestsPanelView>() &&
           (Within(node, "_questDescriptionText") || node.GetInParent<QuestResourceProgressView>() ||
            Within(node, "_actionButton") || Within(node, "_buyMissingItemsButton"));
}

bool IsTheChestOrWhatOpensIt(const Node& node) {
    return node.GetInParent<RewardPanelView>() && (Within(node, "Chest") || Within(node, "_bottomText"));
}

/// Every drawn part of the dialogue against every drawn part of what it speaks of, and of the star track, which the
/// first chest's dialogue explains and which no dialogue over a panel may stand on.
int Overlaps(const std::function<bool(const Node&)>& isSubject) {
    std::vector<Rect> dialogue;
    std::vector<Rect> subject;
    for (const auto& [node, camera, bounds] : DrawnParts()) {
        if (IsTheCastawayOrHerBubble(*node)) dialogue.push_back(bounds);
        if (isSubject(*node) || node->GetInParent<StarProgressHudView>()) subject.push_back(bounds);
    }
    // A count of zero would mean nothing if the dialogue or its subject had not been drawn. These
    // are EXPECTs because a function that returns a value cannot use ASSERT.
    EXPECT_EQ(dialogue.size(), 2);
    EXPECT_FALSE(subject.empty());
    int overlaps = 0;
    for (const Rect& part : dialogue)
        overlaps +=
            static_cast<int>(std::ranges::count_if(subject, [&](const Rect& kept) { return kept.Overlaps(part); }));
    return overlaps;
}

TEST(Dialogue, LeavesWhatItSpeaksOfInSightAtEveryShape) {
    const struct {
        const char* dialogue;
        const char* save;
        // Null where the dialogue comes up on the map without a press.
        const char* opener;
        std::function<bool(const Node&)> isSubject;
    } dialogues[] = {
        {"the first star chest",
         R"({"Progress": {"CurrentLevel": 8, "HighestCompletedLevel": 7, "HighestCollectedStarReward": 0,
             "LevelProgress": {"1": {"BestTime": 10, "BestScore": 100, "MaxCombo": 1, "MaxStars": 3},
                               "2": {"BestTime": 10, "BestScore": 100, "MaxCombo": 1, "MaxStars": 3}}},
             "Tutorial": {"TutorialProgress": {"15": false}}})",
         nullptr, IsTheChestOrWhatOpensIt},
        {"the quest introduction",
         R"({"Progress": {"CurrentLevel": 5, "HighestCompletedLevel": 4}, "Tutorial": {"TutorialProgress": {"13": false}}})",
         "QuestHudView/_questHudButton", IsWhatTheQuestNeedsOrAsksFor},
        {"the quest that can be completed",
         R"({"Progress": {"CurrentLevel": 13, "HighestCompletedLevel": 12}, "Tutorial": {"TutorialProgress": {"14": false}},
             "Quests": {"Current": 0, "ResourcesCollected": {"0": 8}}})",
         "QuestHudView/_questHudButton", IsWhatTheQuestNeedsOrAsksFor},
        {"the quest that falls short",
         R"({"Progress": {"CurrentLevel": 13, "HighestCompletedLevel": 12}, "Tutorial": {"TutorialProgress": {"16": false}},
             "Quests": {"Current": 0, "ResourcesCollected": {"0": 4}}})",
         "QuestHudView/_questHudButton", IsWhatTheQuestNeedsOrAsksFor},
    };
    // A 9:16 screen, a much taller one with a notch, and a wide 3:4 one. Each pairing with a
    // dialogue starts its own game, twelve in all.
    const struct {
        Vec2 size;
        float notch;
    } shapes[] = {{{540, 960}, 0}, {{540, 1260}, 70}, {{720, 960}, 0}};
    for (const auto& [size, notch] : shapes)
        for (const auto& [dialogue, save, opener, isSubject] : dialogues) {
            SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << ", " << dialogue);
            GameSetup setup = SeasonedPlayer(0, save);
            setup.Options.Screen.Size = size;
            setup.Options.Screen.Unsafe.Top = notch;
            Game game{setup};
            if (opener) game.Press(opener);
            game.StepUntil([&] { return game.FindTarget(KForwardButton).has_value(); }, dialogue);
            // The number of pages is not fixed here: the loop runs until the forward button is
            // gone. Three seconds let a page come to rest before it is measured, and the half
            // second after the press lets the next page show its button, without which the loop
            // would end early.
            for (int page = 1; game.FindTarget(KForwardButton); ++page) {
                game.Step(180);
                EXPECT_EQ(Overlaps(isSubject), 0) << "page " << page;
                game.Press(KForwardButton);
                game.Step(30);
            }
        }
}

} // namespace
} // namespace Driftwood
