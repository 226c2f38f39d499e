/*
 * Lets power-up tests describe a level as a short string and read the board and the bar back in
 * nearly the same notation. The constructor turns the string into level JSON, starts the game on
 * it and settles it, so that a test can tap at once. Stock and coins are set and read through the
 * game's own persistence models rather than through the save file.
 */
#pragma once

#include "economy/currencies/ICurrenciesPersistence.h"
#include "gameplay/powerups/IPowerUpsPersistence.h"
#include "gameplay/tiles/ITileModel.h"
#include "platform/device/ads/VideoDialog.h"
#include "support/Game.h"
#include "tutorials/progress/ITutorialPersistence.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Driftwood {

/// A test level of tiles side by side, with ids in the order of `board`.
/// A letter is a face, lower case is frozen, and a digit after a letter makes it a bomb tile with that countdown.
class PowerUpLevel : public Game {
public:
    // LevelFile is static because it runs before the Game base exists. The tutorial is marked as
    // done so that a full bar does not start it.
    explicit PowerUpLevel(std::string_view board) : Game({.Options = {.Launch = {.TestLevel = LevelFile(board)}}}) {
        Resolve<ITutorialPersistence>().SetMatchBarTutorialComplete(true);
        Settle();
    }

    // The taps follow each other without a pause, and the screen settles once after the last.
    void TapTiles(std::initializer_list<int> ids) {
        for (const int id : ids) TapTile(id);
        Settle();
    }
    /// "revert", "shuffle" or "bomb".
    void PressPowerUp(const std::string& name) { Press("PowerUpBarView/_" + name + "PowerUpButtonView"); }
    void WatchVideo() {
        // Counts sixty steps to a second, with five more to spare, before the video is closed.
        Step(VideoDialog::KSeconds * 60 + 5);
        Press("VideoDialog/_closeButton");
    }

    void SetStock(PowerUpType type, int amount) { Resolve<IPowerUpsPersistence>().SetPowerUpsAmount(type, amount); }
    int Stock(PowerUpType type) { return Resolve<IPowerUpsPersistence>().GetInventoryAmount(type).Value(); }
    void SetCoins(int coins) { Resolve<ICheatCurrenciesPersistence>().SetAmount(coins, CurrencyType::Coins); }
    int Coins() { return Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::Coins).Value(); }

    std::string Bar() const { return Picture(BarTiles()); }
    std::string Board() const { return Picture(BoardTiles()); }

private:
    // Countdowns are left out, so a board given as "A2b" reads back as "Ab".
    static std::string Picture(const std::vector<ITileModel*>& tiles) {
        std::string picture;
        for (const ITileModel* tile : tiles)
            picture += static_cast<char>((TileModelExtensions::IsFrozen(*tile) ? 'a' : 'A') + tile->SubType());
        return picture;
    }

    static std::string LevelFile(std::string_view board) {
        const auto property = [](const char* name, const Json& value) {
            return Json{{"_name", name}, {"_value", value}};
        };
        Json elements = Json::array();
        int faces = 0;
        for (const char symbol : board) {
            // A digit belongs to the tile before it, so a board must not start with one, and a
            // countdown has a single digit. "A2b" makes two tiles, the first with a Bomb of 2.
            if (std::isdigit(symbol)) {
                elements.back()["_intProperties"].push_back(property("Bomb", symbol - '0'));
                continue;
            }
            const int face = std::toupper(symbol) - 'A';
            const size_t id = elements.size();
            // Counts up to the highest letter used, gaps included: "AC" gives 3.
            faces = std::max(faces, face + 1);
            // Six tiles make a row, each two units wide, so none overlap: id 7 lies at x 2, y 2.
            elements.push_back({{"_elementType", 0},
                                {"_position", {{"x", id % 6 * 2}, {"y", id / 6 * 2}, {"z", 0}}},
                                {"_size", {{"x", 2}, {"y", 2}}},
                                {"_intProperties", Json::array({property("TileType", face)})},
                                {"_boolProperties", Json::array()}});
            if (std::islower(symbol)) elements.back()["_boolProperties"].push_back(property("Frozen", true));
        }
        return JsonText({{"_numberOfTileTypes", faces},
                         {"_levelGoal", 0},
                         {"_levelDifficulty", 0},
                         {"_starsScoreRequirement", {100}},
                         {"_elements", elements}});
    }
};

} // namespace Driftwood
