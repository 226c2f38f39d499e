/*
 * Holds the state of the revive offer: how many revives this run has used, and what to do if the
 * player refuses. The counter alone decides the price and whether a video is accepted, and
 * together with the bomb model whether a revive is possible.
 */
#pragma once

#include "gameplay/revive/IReviveModel.h"
#include "platform/di/Implements.h"

#include <array>

namespace Driftwood {

class IBombPowerUpModel;
class ICurrenciesPersistence;
class IItemCatalog;
class ITransactionProcessor;

class ReviveModel final : public Implements<IReviveModel> {
public:
    ReviveModel(ITransactionProcessor& transactionProcessor, const ICurrenciesPersistence& currenciesPersistence,
                const IItemCatalog& itemCatalog, IBombPowerUpModel& powerUpModel)
        : _transactionProcessor(transactionProcessor),
          _currenciesPersistence(currenciesPersistence),
          _itemCatalog(itemCatalog),
          _powerUpModel(powerUpModel) {}

    bool CanRevive() const override;
    void TryMakeOffer(LevelFailReason reason, std::function<void()> onRefused) override;
    const Stream<LevelFailReason>& TriggerOffer() const override { return _triggerOfferSubject; }
    bool CanReviveForAd() const override { return _revivesPerformed == 0; }
    bool CanAfford() const override;
    // With both revives used, at(2) throws std::out_of_range, so ask CanRevive first.
    double Price() const override { return KRevivePrices.at(_revivesPerformed); }
    void Revive(bool withAd) override;
    void Refuse() override;

private:
    // Indexed by the revives already performed. The second costs 150 even if the first was had for
    // a video.
    static constexpr std::array KRevivePrices{90, 150};

    ITransactionProcessor& _transactionProcessor;
    const ICurrenciesPersistence& _currenciesPersistence;
    const IItemCatalog& _itemCatalog;
    IBombPowerUpModel& _powerUpModel;
    size_t _revivesPerformed = 0;
    // Belongs to the latest offer; the next one replaces it.
    std::function<void()> _onRefused;
    Subject<LevelFailReason> _triggerOfferSubject;
};

} // namespace Driftwood
