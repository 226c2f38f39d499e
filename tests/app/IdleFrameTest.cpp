#include "foundation/scenes/ISceneManagementService.h"
#include "platform/render/DrawList.h"
#include "support/SeasonedPlayer.h"

namespace {
thread_local size_t allocations = 0;
}

// The sanitizer has an operator new of its own, which checks more than ours would.
#if __has_feature(address_sanitizer)
extern "C" void __sanitizer_malloc_hook(const volatile void*, size_t) { // NOLINT(bugprone-reserved-identifier)
    ++allocations;
}
#else
void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc{};
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
#endif

namespace Driftwood {
namespace {

TEST(IdleFrame, AllocatesNothingOnTheMapOrInALevel) {
    Game game{SeasonedPlayer()};
    ASSERT_GT(allocations, 0U);
    DrawList list;
    const auto allocationsIn = [&](int frames) {
        const size_t before = allocations;
        for (int frame = 0; frame < frames; ++frame) {
            game.Step();
            Engine::Current().Draw(list);
        }
        return allocations - before;
    };
    for (const bool inLevel : {false, true}) {
        if (inLevel) game.Resolve<ISceneManagementService>().SwitchToGameplayScene();
        game.Settle();
        allocationsIn(180);
        // That saves, so the periodic save is as far off as it can be.
        game.Background(0);
        allocationsIn(5);
        EXPECT_EQ(allocationsIn(120), 0U) << game.Scene();
    }
}

} // namespace
} // namespace Driftwood
