/*
 * Checks that stepping and drawing an idle game allocates nothing, first on the map and then in a
 * level.
 */
#include "foundation/scenes/ISceneManagementService.h"
#include "platform/render/DrawList.h"
#include "support/Allocations.h"
#include "support/SeasonedPlayer.h"

namespace Driftwood {
namespace {

TEST(IdleFrame, AllocatesNothingOnTheMapOrInALevel) {
    Game game{SeasonedPlayer()};
    // If the counter weren't counting, the zero expected below would prove nothing.
    ASSERT_GT(AllocationCount(), 0U);
    DrawList list;
    const auto allocationsIn = [&](int frames) {
        const size_t before = AllocationCount();
        for (int frame = 0; frame < frames; ++frame) {
            game.Step();
            Engine::Current().Draw(list);
        }
        return AllocationCount() - before;
    };
    for (const bool inLevel : {false, true}) {
        if (inLevel) game.Resolve<ISceneManagementService>().SwitchToGameplayScene();
        game.Settle();
        // A warm-up whose count is dropped, so that buffers such as the draw list can grow before
        // the measurement.
        allocationsIn(180);
        // That saves, so the periodic save is as far off as it can be.
        game.Background(0);
        // Takes in whatever the return from the background allocates.
        allocationsIn(5);
        EXPECT_EQ(allocationsIn(120), 0U) << game.Scene();
    }
}

} // namespace
} // namespace Driftwood
