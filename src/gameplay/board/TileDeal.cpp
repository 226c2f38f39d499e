/*
 * Counts the triples for each face, then deals them as a shuffled deck without the faces that the
 * level has fixed.
 */
#include "gameplay/board/TileDeal.h"

#include "foundation/extensions/EnumerableExtensions.h"

namespace Driftwood {

using GameplayConstants::TileMatchAmount;

std::vector<int> GenerateTileTypes(const LevelData& level, int availableTypes) {
    const std::vector<int> fixed = level.FixedTypes();
    OrderedMap<int, int> triples;
    for (const int type : fixed) ++triples[type];
    int triplesLeft = level.MatchableCount() / TileMatchAmount;
    for (auto& [type, count] : triples) {
        // Rounds up, so that fixed tiles get whole triples: 4 fixed ones make 2 triples, and 2
        // more go into the deck.
        count = (count + TileMatchAmount - 1) / TileMatchAmount;
        triplesLeft -= count;
    }

    std::vector<int> candidates;
    for (int type = 0; type < availableTypes; ++type)
        if (!triples.Contains(type)) candidates.push_back(type);
    for (const int type : EnumerableExtensions::Shuffle(candidates))
        if (std::ssize(triples) < level.NumberOfTileTypes) triples[type] = 0;
    // Each remaining triple goes to the face with the fewest. With 6 triples, 3 faces and 2
    // triples already taken by one, the other 4 end as 2 and 2.
    for (; triplesLeft > 0; --triplesLeft)
        ++std::ranges::min_element(triples, {}, &std::pair<int, int>::second)->second;

    std::vector<int> deck;
    for (const auto& [type, count] : triples)
        deck.insert(deck.end(), static_cast<size_t>(count) * TileMatchAmount, type);
    return EnumerableExtensions::Shuffle(EnumerableExtensions::SubtractElements(std::move(deck), fixed));
}

} // namespace Driftwood
