/*
 * Plays a level by looking at the board and tapping tiles, as a player would. Every turn takes a
 * new look, lets one of two strategies choose a tile, taps it and steps some frames until a panel
 * opens. One strategy works towards triples to win, the other avoids them to fill the bar.
 */
#include "support/LevelPlayer.h"

#include "driver/Look.h"

#include <set>

namespace Driftwood {
namespace {

using Kind = std::pair<int, int>;
using Tiles = std::set<const Json*>;

Kind KindOf(const Json& tile) {
    return {tile["element"], tile["type"]};
}

int CountInBar(const Json& look, Kind kind) {
    // Tiles already cleared can still be listed in the bar, but no longer count towards a triple.
    return static_cast<int>(std::ranges::count_if(
        look["bar"], [kind](const Json& tile) { return KindOf(tile) == kind && tile["cleared"] == false; }));
}

bool Covers(const Json& upper, const Json& lower) {
    const auto area = [](const Json& tile) {
        const Vec2 corner{tile["cell"][0], tile["cell"][1]};
        return Rect{corner, corner + Vec2{tile["size"][0], tile["size"][1]}};
    };
    // Any higher layer counts, not just the next one, as long as the areas overlap.
    return upper["cell"][2] > lower["cell"][2] && area(upper).Overlaps(area(lower));
}

/// Adds the tile and all that must be lifted off it.
void Dig(const Json& look, const Json& tile, Tiles& lifted) {
    // Stops at a tile already noted, so one that covers several others is followed only once. The
    // set points into look, which must outlive it.
    if (!lifted.insert(&tile).second) return;
    for (const Json& other : look["tiles"])
        if (Covers(other, tile)) Dig(look, other, lifted);
}

const Json* TowardsNearestTriple(const Json& look) {
    std::map<Kind, std::vector<Tiles>> digs;
    for (const Json& tile : look["tiles"]) Dig(look, tile, digs[KindOf(tile)].emplace_back());

    Tiles nearest;
    for (auto& [kind, ways] : digs) {
        std::ranges::sort(ways, {}, &Tiles::size);
        // Keeps only the cheapest digs that are needed: with one tile of the kind in the bar, two
        // are enough.
        ways.resize(static_cast<size_t>(3 - CountInBar(look, kind)));
        Tiles plan;
        // A tile that lies on two of the wanted ones counts once: digs of 2 and 3 tiles that share
        // one make a plan of 4.
        for (Tiles& way : ways) plan.merge(way);
        if (nearest.empty() || plan.size() < nearest.size()) nearest = plan;
    }
    const auto free = std::ranges::find_if(nearest, [](const Json* tile) { return tile->at("tappable") == true; });
    return free == nearest.end() ? nullptr : *free;
}

// Picks the tappable tile whose kind is rarest in the bar, the first one on a tie, and null if
// none can be tapped.
const Json* AwayFromTriples(const Json& look) {
    const Json* worst = nullptr;
    for (const Json& tile : look["tiles"])
        if (tile["tappable"] == true && (!worst || CountInBar(look, KindOf(tile)) < CountInBar(look, KindOf(*worst))))
            worst = &tile;
    return worst;
}

void PlayUntilAPanelOpens(Game& game, const Json* (*choose)(const Json&), int framesPerTurn) {
    constexpr int KMaxTurns = 300;
    for (int turn = 0; turn < KMaxTurns && game.Panels().empty(); ++turn) {
        // Taken anew each turn because a tap changes the board; the chosen tile points into it.
        const Json look = Look(game);
        if (const Json* tile = choose(look)) game.Tap({tile->at("x"), tile->at("y")});
        for (int frame = 0; frame < framesPerTurn && game.Panels().empty(); ++frame) game.Step();
    }
}

void AwaitPanel(Game& game, std::string_view panel) {
    // The play loop stops at any panel or after its last turn, so the one expected is checked
    // here.
    game.StepUntil([&] { return game.IsOpen(panel); }, panel);
    game.Settle();
}

} // namespace

void WinLevel(Game& game, int framesPerTurn) {
    PlayUntilAPanelOpens(game, TowardsNearestTriple, framesPerTurn);
    AwaitPanel(game, "LevelWinPanelView");
}

void FillMatchBar(Game& game) {
    PlayUntilAPanelOpens(game, AwayFromTriples, 30);
}

void LoseLevel(Game& game) {
    FillMatchBar(game);
    game.Press("RevivePanelView/_closeButton");
    AwaitPanel(game, "LevelFailPanelView");
}

} // namespace Driftwood
