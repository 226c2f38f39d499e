/*
 * Checks that the HUD's parts can be raised above a tutorial one by one. Each round lowers all of
 * them before raising one, so the part from the round before must go down again, and the final
 * reset must bring every part back up.
 */
#include "gameplay/hud/GameplayHudView.h"
#include "gameplay/hud/IGameplayHudModel.h"
#include "platform/ui/Canvas.h"
#include "support/TestLevels.h"

namespace Driftwood {

TEST(GameplayHud, ATutorialLiftsOnePartAtATime) {
    Game game{OnLevel(LevelText(Spread("AAA"), 1))};
    IGameplayHudModel& model = game.Resolve<IGameplayHudModel>();
    const GameplayHudView& view = game.Resolve<GameplayHudView>();
    const std::pair<HudItemType, const NestedCanvas&> parts[] = {{HudItemType::TopHud, view.TopHudCanvas()},
                                                                 {HudItemType::Combo, view.ComboCanvas()},
                                                                 {HudItemType::Score, view.ScoreCanvas()},
                                                                 {HudItemType::Goal, view.GoalCanvas()},
                                                                 {HudItemType::Pause, view.SettingsCanvas()}};
    // The layer is set on the canvas's node or on an ancestor, so this climbs to the nearest node
    // that has a sorting. One must exist, as the loop does not stop at the root.
    const auto isLifted = [](const NestedCanvas& canvas) {
        const Node* group = &canvas.Transform();
        while (!group->GetSorting()) group = group->Parent();
        return group->GetSorting()->Layer == SortingLayerHash::Hud;
    };

    for (const auto& lifted : parts) {
        model.SetAllHudUnderTutorial();
        model.ShowOverTutorial(lifted.first);
        for (const auto& [item, canvas] : parts) EXPECT_EQ(isLifted(canvas), item == lifted.first);
    }
    model.ResetHudSortingOrder();
    for (const auto& [item, canvas] : parts) EXPECT_TRUE(isLifted(canvas));
}

} // namespace Driftwood
