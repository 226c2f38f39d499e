/*
 * Keeps the state and start time of progression offers directly in the savegame's map, by offer
 * id. An offer without an entry reads as a default ProgressionOfferSavegame.
 */
#pragma once

#include "economy/iap/IProgressionOfferPersistence.h"
#include "foundation/savegame/IapSavegame.h"
#include "foundation/time/ITimeProvider.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class ProgressionOfferPersistence final : public Implements<IProgressionOfferPersistence> {
public:
    ProgressionOfferPersistence(IapSavegame& iapSavegame, const ITimeProvider& timeProvider)
        : _offers(iapSavegame.ProgressionOffers), _timeProvider(timeProvider) {}

    DateTime GetStartTime(int id) const override { return _offers.ValueOr(id, {}).StartTime; }
    ProgressionOfferState GetState(int id) const override { return _offers.ValueOr(id, {}).State; }
    // Replaces an existing entry, so even a finished offer is in progress again with a new start
    // time.
    void StartFromNow(int id) override { _offers[id] = {ProgressionOfferState::InProgress, _timeProvider.UtcNow()}; }
    void SetFinished(int id) override {
        // An offer finished without ever being started gets the current time as its start instead
        // of a default one.
        if (!_offers.Contains(id)) StartFromNow(id);
        _offers[id].State = ProgressionOfferState::Finished;
    }

private:
    // Lives in the savegame, which must outlive this object. Nothing here writes it to disk.
    OrderedMap<int, ProgressionOfferSavegame>& _offers;
    const ITimeProvider& _timeProvider;
};

} // namespace Driftwood
