#include "Scenarios.h"
#include "TimedGame.h"
#include "foundation/scenes/ISceneManagementService.h"
#include "gameplay/level/ILevelsConfig.h"
#include "gameplay/tiles/ITileModel.h"
#include "platform/input/Input.h"
#include "support/SeasonedPlayer.h"

namespace Driftwood {
namespace {

GameSetup OnLevelNumber(int level) {
    GameSetup setup = SeasonedPlayer(
        0, fmt::format(R"({{"Progress": {{"CurrentLevel": {}, "HighestCompletedLevel": {}}}}})", level, level - 1));
    setup.Launch = false;
    return setup;
}

int LargestLevel() {
    const Game game;
    const auto& levels = game.Resolve<ILevelsConfig>();
    return std::ranges::max(std::views::iota(1, levels.LevelCount() + 1), {},
                            [&](int level) { return levels.GetLevelData(level).Data().Elements.size(); });
}

double EnterLevel(TimedGame& game) {
    game.LongestFrameInto("Main");
    game.Resolve<ISceneManagementService>().SwitchToGameplayScene();
    return game.LongestFrameInto("Gameplay");
}

/// Takes a free tile of the kind that is nearest to a triple, and deals again when the level has ended.
void TapATile(TimedGame& game) {
    if (!game.Panels().empty()) {
        game.Resolve<ISceneManagementService>().SwitchToGameplayScene();
        game.Settle();
    }
    std::vector<ITileModel*> free = game.BoardTiles();
    std::erase_if(free, [&](const ITileModel* tile) { return !game.TapPointOf(*tile); });
    if (free.empty()) return;
    const ITileModel* best = std::ranges::max(free, {}, [&](const ITileModel* tile) {
        const auto matches = [tile](const ITileModel* other) { return tile->CanMatchWith(*other); };
        const auto inBar = std::ranges::count_if(game.BarTiles(), matches);
        return std::pair{std::min<ptrdiff_t>(inBar + std::ranges::count_if(free, matches), 3), inBar};
    });
    const Vec2 point = game.Flip(*game.TapPointOf(*best));
    Engine::Current().Pointer().Press(point);
    Engine::Current().Pointer().Release(point);
}

/// A finger that goes down on the first frame and then swings up and down.
void Swing(int frame) {
    const Vec2 point{200, 480 + 120 * std::sin(static_cast<float>(frame) / 20)};
    Input& finger = Engine::Current().Pointer();
    frame == 0 ? finger.Press(point) : finger.Move(point);
}

/// Drags the shop's short list up, as a player would, until its "More offers" can be tapped, and taps it.
void OpenTheFullShop(TimedGame& game) {
    constexpr const char* KMoreOffers = "ShopMoreOffersButtonView/_button";
    game.Settle();
    for (int pull = 0; !game.FindTarget(KMoreOffers); ++pull) {
        if (pull == 5) throw std::runtime_error(fmt::format("scrolled {} times in vain to {}", pull, KMoreOffers));
        game.Drag({200, 680}, {200, 280}, 20);
        // Until the list has stopped gliding, so that the tap lands where the button rests.
        game.Step(120);
    }
    game.Press(KMoreOffers);
}

} // namespace

Figures Scenarios::Board() {
    TimedGame game{OnLevelNumber(LargestLevel())};
    Figures figures{{"building", EnterLevel(game)}, {"allocations", game.AllocationsAtRest()}};
    figures.merge(game.Measure([&](int frame) {
        if (frame % 20 == 0) TapATile(game);
    }));
    return figures;
}

Figures Scenarios::Map() {
    TimedGame game{OnLevelNumber(2)};
    Figures figures{{"building", game.LongestFrameInto("Main")}};
    for (int pull = 0; pull < 3; ++pull) game.Drag({40, 250}, {40, 750}, 20);
    figures["allocations"] = game.AllocationsAtRest();
    figures.merge(game.Measure(Swing));
    return figures;
}

Figures Scenarios::Shop() {
    TimedGame game{OnLevelNumber(LargestLevel())};
    EnterLevel(game);
    game.Settle();
    game.Press("PowerUpBarView/_shufflePowerUpButtonView");
    OpenTheFullShop(game);
    Figures figures{{"allocations", game.AllocationsAtRest()}};
    figures.merge(game.Measure(Swing));
    return figures;
}

} // namespace Driftwood
