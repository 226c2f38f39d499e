/*
 * Exposes the completion of one tutorial as the condition that unlocks offers. The tutorial id is
 * taken from the shop configuration once, in the constructor, so a different id would need a new
 * model.
 */
#pragma once

#include "economy/shop/IIapOfferUnlockModel.h"
#include "economy/shop/IShopConfig.h"
#include "platform/di/Implements.h"
#include "tutorials/progress/ITutorialPersistence.h"

namespace Driftwood {

class IapOfferUnlockModel final : public Implements<IIapOfferUnlockModel> {
public:
    IapOfferUnlockModel(ITutorialPersistence& tutorialPersistence, const IShopConfig& shopConfig)
        : _areOffersUnlocked(tutorialPersistence.GetTutorialCompleted(shopConfig.UnlockOffersAfterTutorialId())) {}

    const ReadOnlyProperty<bool>& AreOffersUnlocked() const override { return _areOffersUnlocked; }

private:
    ReadOnlyProperty<bool> _areOffersUnlocked;
};

} // namespace Driftwood
