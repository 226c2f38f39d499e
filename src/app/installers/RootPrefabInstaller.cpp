/*
 * Registers the view side of the root container: a few prefabs and a larger set of pooled views,
 * plus the audio player. The matching presenters and models are bound by other installers, such as
 * ShopInstaller and ToasterMessageInstaller, so a new panel usually needs a line here as well as
 * one there.
 */
#include "app/installers/Installers.h"

#include "app/BindingExtensions.h"
#include "devtools/savegames/DebugSavegamePanelView.h"
#include "economy/chest/RewardPanelView.h"
#include "economy/rewards/ItemRewardView.h"
#include "economy/shop/cards/ShopBundleIapPackageView.h"
#include "economy/shop/cards/ShopCoinIapPackageView.h"
#include "economy/shop/panels/ProgressionOfferPanelView.h"
#include "economy/shop/panels/PurchaseCompletedPanelView.h"
#include "economy/shop/panels/ShopEnergyPanelView.h"
#include "economy/shop/panels/ShopPanelView.h"
#include "foundation/audio/AudioPlayer.h"
#include "foundation/dialogs/DialogsView.h"
#include "foundation/input/RaycastBlockerView.h"
#include "foundation/motion/ShineAnimation.h"
#include "foundation/toaster/ToasterMessageView.h"
#include "levelflow/settings/SettingsPanelView.h"
#include "services/sdk/AdjustView.h"

namespace Driftwood {

void RootPrefabInstaller::InstallBindings(Container& container) {
    BindInterfacesAsSingleTo<AudioPlayer>(container);
    // These three use BindPrefab and not a pool, as they are not panels or list items that come
    // and go.
    BindPrefab<AdjustView>(container);
    BindPrefab<RaycastBlockerView>(container);
    BindPrefab<ShineAnimation>(container);

    // Panels and their repeated parts, such as shop cards and reward items, go through view pools,
    // so that a view can be reused after it closes.
    BindViewPool<SettingsPanelView>(container);
    BindViewPool<ToasterMessageView>(container);
    BindViewPool<RewardPanelView>(container);
    BindViewPool<ItemRewardView>(container);
    BindViewPool<ShopPanelView>(container);
    BindViewPool<ShopBundleIapPackageView>(container);
    BindViewPool<ShopCoinIapPackageView>(container);
    BindViewPool<PurchaseCompletedPanelView>(container);
    BindViewPool<ShopEnergyPanelView>(container);
    BindViewPool<ProgressionOfferPanelView>(container);
    BindViewPool<DebugSavegamePanelView>(container);
    BindViewPool<DebugSavegameItemView>(container);
    BindViewPool<DialogsView>(container);
}

} // namespace Driftwood
