/*
 * Offers one debug method that starts the first progression offer and then opens the offer panel.
 * It does nothing when the shop has no such offers.
 */
#pragma once

#include "devtools/cheats/CheatContainer.h"
#include "economy/shop/IShopModel.h"
#include "economy/shop/panels/ProgressionOfferPanelView.h"
#include "foundation/panels/IPanelManagementService.h"

namespace Driftwood {

class SagaCheatContainer final : public CheatContainer {
public:
    static constexpr const char* KCategoryName = "Saga";

    SagaCheatContainer(const IShopModel& shop, IPanelManagementService& panels) : CheatContainer(KCategoryName) {
        AddMethod("StartAndShowFirstProgressOffer", [&shop, &panels] {
            if (shop.ProgressionOfferPackages().empty()) return;
            // A cast to a reference throws std::bad_cast if the model lacks the cheat interface,
            // and then the panel is not opened either.
            dynamic_cast<ICheatProgressionOfferModel&>(*shop.ProgressionOfferPackages().front()).StartOffer();
            panels.Open<ProgressionOfferPanelView>();
        });
    }
};

} // namespace Driftwood
