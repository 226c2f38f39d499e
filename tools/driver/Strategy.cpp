#include "driver/Strategy.h"

#include "gameplay/matchbar/IMatchBarModel.h"

#include <limits>

namespace Driftwood {
namespace {

using Face = std::pair<ElementType, int>;

/// A tile as the player sees it. Of one that is mostly covered, that is only where it lies.
struct SeenTile {
    ITileModel* Model = nullptr;
    float Layer = 0;
    std::optional<Face> KnownFace;
    bool Ice = false;
    bool Frozen = false;
    bool Bomb = false;
    std::vector<const SeenTile*> Over;
    std::vector<const SeenTile*> Under;

    bool IsFree() const { return Over.empty(); }
    bool IsObstacle() const { return Ice || Frozen; }
    bool Matches(Face face) const { return !Frozen && KnownFace == face; }
};

using Tiles = std::vector<const SeenTile*>;

/// A triple to go for.
struct Plan {
    Face Triple;
    Tiles Own;
    /// Its own tiles and all that lie on them.
    Tiles Taps;
};

void Recognise(SeenTile& tile) {
    const ITileModel& model = *tile.Model;
    tile.Ice = model.ElementType() == ElementType::IceTile;
    tile.Frozen = TileModelExtensions::IsFrozen(model);
    tile.Bomb = model.GetIntProperty(MatchableTileProperties::Bomb) > 0;
    if (!tile.Ice && !TileModelExtensions::IsMysteryTile(model))
        tile.KnownFace = Face{model.ElementType(), model.SubType()};
}

bool IsHalfInView(const SeenTile& tile) {
    const Vec2Int size = tile.Model->Size();
    int covered = 0;
    for (int x = 0; x < size.x; ++x)
        for (int y = 0; y < size.y; ++y) {
            const Vec2 corner = tile.Model->Rect().Min + Vec2Int{x, y}.ToFloat();
            const Rect cell{corner, corner + Vec2{1, 1}};
            covered += std::ranges::any_of(tile.Over,
                                           [&](const SeenTile* over) { return over->Model->Rect().Overlaps(cell); });
        }
    return 2 * covered <= size.x * size.y;
}

bool Has(const Tiles& tiles, const SeenTile* tile) {
    return std::ranges::find(tiles, tile) != tiles.end();
}

/// Adds the tile and all that must be lifted off it, giving up at more than any bar holds.
void Dig(const SeenTile* tile, Tiles& taps) {
    constexpr size_t KHopeless = 9;
    if (taps.size() >= KHopeless || Has(taps, tile)) return;
    taps.push_back(tile);
    for (const SeenTile* over : tile->Over) Dig(over, taps);
}

/// One look at the board and the bar, and the choice that follows from it.
class Turn {
public:
    Turn(const std::vector<ITileModel*>& board, const IMatchBarModel& bar, RandomSource& random) : _random(random) {
        for (ITileModel* model : bar.Tiles())
            if (!model->Cleared()) Recognise(_bar.emplace_back(SeenTile{model}));
        _room = bar.MaxSize() - std::ssize(_bar);

        for (ITileModel* model : board) _board.push_back({model, static_cast<float>(model->Position().z)});
        for (SeenTile& tile : _board) {
            const Rect area = tile.Model->Rect();
            for (SeenTile& other : _board) {
                if (other.Layer <= tile.Layer || !other.Model->Rect().Overlaps(area)) continue;
                tile.Over.push_back(&other);
                other.Under.push_back(&tile);
            }
            if (IsHalfInView(tile)) Recognise(tile);
            if (tile.IsFree()) _free.push_back(&tile);
            if (tile.KnownFace && !tile.Frozen) _byFace[*tile.KnownFace].push_back(&tile);
        }
    }

    const SeenTile* Choose(bool iceIsTheGoal) {
        const std::optional<Plan> plan = CheapestPlan();
        if (!plan) return BestFree([this](const SeenTile& tile) { return Promise(tile); });
        if (const SeenTile* rider = RiderFor(*plan, iceIsTheGoal)) return rider;
        // The triple's own tiles come last, and a bomb last of all, so that its fuse burns as briefly as can be.
        return BestFree([&](const SeenTile& tile) {
            if (!Has(plan->Taps, &tile)) return KNever;
            return (Has(plan->Own, &tile) ? 0.0f : 2.0f) - (tile.Bomb ? 3.0f : 0.0f);
        });
    }

    /// The short-sighted tap: of the free tiles that are no obstacle, one that matches the most tiles in the bar, and
    /// if only obstacles are free, any of them.
    const SeenTile* Slip() {
        const SeenTile* tile = BestFree([this](const SeenTile& tile) {
            if (tile.IsObstacle()) return KNever;
            return tile.KnownFace ? static_cast<float>(Held(*tile.KnownFace)) : 0.0f;
        });
        return tile ? tile : BestFree([](const SeenTile&) { return 0.0f; });
    }

private:
    static constexpr float KNever = -std::numeric_limits<float>::infinity();

    float TieBreak() { return _random.Value() / 20; }

    const SeenTile* BestFree(const std::function<float(const SeenTile&)>& worth) {
        const SeenTile* best = nullptr;
        float most = KNever;
        for (const SeenTile* tile : _free)
            if (const float value = worth(*tile) + TieBreak(); value > most) {
                most = value;
                best = tile;
            }
        return best;
    }

    int Held(Face face) const {
        return static_cast<int>(std::ranges::count_if(_bar, [face](const SeenTile& t) { return t.Matches(face); }));
    }

    bool HoldsFrozen() const { return std::ranges::any_of(_bar, &SeenTile::Frozen); }

    /// The tile behind which a new face would land.
    const SeenTile* LastUnfrozen() const {
        const auto last = std::find_if(_bar.rbegin(), _bar.rend(), [](const SeenTile& tile) { return !tile.Frozen; });
        return last == _bar.rend() ? nullptr : &*last;
    }

    bool EndsInIce() const { return LastUnfrozen() && LastUnfrozen()->Ice; }

    bool WouldBreakSomething(Face face) const {
        const auto first = std::ranges::find_if(_bar, [face](const SeenTile& tile) { return tile.Matches(face); });
        if (first == _bar.end()) return EndsInIce() || HoldsFrozen();
        const auto after = first + Held(face);
        return (first != _bar.begin() && (first - 1)->IsObstacle()) || (after != _bar.end() && after->IsObstacle());
    }

    std::optional<Plan> PlanFor(Face face, const Tiles& candidates) {
        const int needed = GameplayConstants::TileMatchAmount - Held(face);
        if (needed < 1 || std::ssize(candidates) < needed) return std::nullopt;
        std::multimap<float, const SeenTile*> byEffort;
        for (const SeenTile* tile : candidates) {
            Tiles taps;
            Dig(tile, taps);
            byEffort.emplace(static_cast<float>(taps.size()) - tile->Layer / 10 + TieBreak(), tile);
        }
        Plan plan{face};
        for (auto easiest = byEffort.begin(); std::ssize(plan.Own) < needed; ++easiest) {
            plan.Own.push_back(easiest->second);
            Dig(easiest->second, plan.Taps);
        }
        return std::ssize(plan.Taps) <= _room ? std::optional{plan} : std::nullopt;
    }

    float CostOfLifting(const SeenTile& tile, Face triple) const {
        if (tile.Bomb && tile.KnownFace != triple) return 40;
        const bool ofUse = tile.Ice || (tile.KnownFace && !tile.Frozen && Held(*tile.KnownFace) > 0);
        return ofUse ? 4 : 10;
    }

    float CostOf(const Plan& plan) const {
        float cost = 0;
        for (const SeenTile* tile : plan.Taps)
            cost += 3 - tile->Layer / 2 + (Has(plan.Own, tile) ? 0 : CostOfLifting(*tile, plan.Triple));
        const auto isDefused = [&](const SeenTile& tile) { return tile.Bomb && tile.KnownFace == plan.Triple; };
        if (std::ranges::any_of(_bar, isDefused)) cost -= 100;
        if (WouldBreakSomething(plan.Triple)) cost -= 8;
        return cost;
    }

    std::optional<Plan> CheapestPlan() {
        std::optional<Plan> cheapest;
        float least = 0;
        for (const auto& [face, tiles] : _byFace) {
            const std::optional<Plan> plan = PlanFor(face, tiles);
            if (!plan) continue;
            if (const float cost = CostOf(*plan) + TieBreak(); !cheapest || cost < least) {
                least = cost;
                cheapest = plan;
            }
        }
        return cheapest;
    }

    /// A frozen tile or ice to take first, because the planned triple will stand beside it.
    const SeenTile* RiderFor(const Plan& plan, bool iceIsTheGoal) {
        const bool standsAtTheEnd = Held(plan.Triple) == 0 || LastUnfrozen()->Matches(plan.Triple);
        const bool slotToSpare = std::ssize(plan.Taps) < _room;
        if (!standsAtTheEnd || !slotToSpare || HoldsFrozen() || std::ranges::any_of(_bar, &SeenTile::Bomb))
            return nullptr;
        if (const SeenTile* frozen = BestFree([](const SeenTile& tile) { return tile.Frozen ? tile.Layer : KNever; }))
            return frozen;
        if (EndsInIce()) return nullptr;
        return BestFree([iceIsTheGoal](const SeenTile& tile) {
            return tile.Ice && (iceIsTheGoal || !tile.Under.empty()) ? tile.Layer : KNever;
        });
    }

    /// What a free tile is worth when no triple is in reach.
    float Promise(const SeenTile& tile) const {
        float promise = tile.Layer + static_cast<float>(PromiseOfKind(tile));
        for (const SeenTile* under : tile.Under) promise += under->Over.size() == 1 ? 2.5f : 0.5f;
        return promise;
    }

    int PromiseOfKind(const SeenTile& tile) const {
        if (tile.Ice) return 3;
        if (tile.Frozen) return -6;
        // With one slot left, only a mystery tile can still make a triple.
        if (!tile.KnownFace) return _room == 1 ? 50 : 5;
        const int othersInView = static_cast<int>(_byFace.at(*tile.KnownFace).size()) - 1;
        return 10 * Held(*tile.KnownFace) + 4 * std::min(othersInView, 2) - (tile.Bomb ? 15 : 0);
    }

    RandomSource& _random;
    std::vector<SeenTile> _board;
    std::vector<SeenTile> _bar;
    std::ptrdiff_t _room = 0;
    Tiles _free;
    std::map<Face, Tiles> _byFace;
};

} // namespace

ITileModel* Strategy::Choose(const std::vector<ITileModel*>& board, const IMatchBarModel& bar, bool iceIsTheGoal) {
    Turn turn{board, bar, _random};
    // Without mistakes no number is drawn for them, so that the careful player's games stay as they were.
    const bool slips = _mistakes > 0 && _random.Value() < _mistakes;
    const SeenTile* tile = slips ? turn.Slip() : turn.Choose(iceIsTheGoal);
    return tile ? tile->Model : nullptr;
}

} // namespace Driftwood
