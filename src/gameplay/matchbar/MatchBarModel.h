/*
 * Keeps the tiles in the match bar as a list of pointers, beside a flag that tells whether the bar
 * has its extra slot. The limit is derived from that flag, and both the flag and the bar's update
 * stream are handed out read-only for others to subscribe to.
 */
#pragma once

#include "gameplay/matchbar/IMatchBarModel.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class IShopModel;

class MatchBarModel final : public Implements<IMatchBarModel> {
public:
    static constexpr int KDefaultSize = 6;

    /// Starts extended if the player owns the permanent extension by now.
    explicit MatchBarModel(const IShopModel& shopModel);

    std::vector<TilePendingResult> Add(ITileModel& tileModel) override;
    void RemoveTile(ITileModel& tileModel) override;
    bool IsFull() const override;
    const std::vector<ITileModel*>& Tiles() const override { return _tiles; }
    // 6, or 7 once extended.
    int MaxSize() const override { return _extended.Value() ? KDefaultSize + 1 : KDefaultSize; }
    const Stream<>& OnMatchBarUpdated() const override { return _onMatchBarUpdated; }
    const ReadOnlyProperty<bool>& MatchBarExtended() const override { return _extended; }
    // Sets a flag instead of adding to a size, so a second call still leaves 7 slots.
    void Extend() override { _extended.SetValue(true); }
    bool AnyClearedMatchableTilesBefore(const std::vector<TilePendingResult>& results) const override;
    int CountMatchableTiles(const ITileModel& tileModel) const override;

private:
    std::vector<ITileModel*>::iterator PlaceFor(const ITileModel& tile);
    std::vector<TilePendingResult> TryClear(const ITileModel& tile);
    void PublishChange();

    // Raw pointers: the list doesn't own the tiles.
    std::vector<ITileModel*> _tiles;
    ReactiveProperty<bool> _extended;
    Subject<> _onMatchBarUpdated;
};

} // namespace Driftwood
