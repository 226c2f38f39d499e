/*
 * Reads the configuration assets one after another, each by a Load call that names its type and
 * its asset. Load builds the object, records a binding for InstallBindings and stores the address
 * for Get. An asset that others are checked against has to be loaded before them, and Load returns
 * it by reference for that use.
 */
#include "app/installers/ConfigInstaller.h"

#include "devtools/savegames/DebugSavegameConfig.h"
#include "economy/ads/MediationConfig.h"
#include "economy/energy/EnergyConfig.h"
#include "economy/iap/IapCatalogue.h"
#include "economy/items/ItemCatalog.h"
#include "economy/shop/IgpCatalogue.h"
#include "economy/shop/ShopConfig.h"
#include "foundation/audio/AudioConfig.h"
#include "foundation/panels/PanelConfig.h"
#include "foundation/settings/AppConfig.h"
#include "gameplay/camera/GameCameraConfig.h"
#include "gameplay/combo/ComboSystemConfig.h"
#include "gameplay/goals/LevelGoalConfig.h"
#include "gameplay/level/LevelsConfig.h"
#include "gameplay/powerups/PowerUpsConfig.h"
#include "gameplay/tiles/TilesConfig.h"
#include "meta/map/SagaMapConfig.h"
#include "meta/map/SagaMapLayout.h"
#include "meta/quests/QuestsConfig.h"
#include "meta/starprogress/StarProgressConfig.h"
#include "platform/device/store/StoreListings.h"
#include "presentation/config/AnimationConfig.h"
#include "services/analytics/AnalyticsConfig.h"
#include "services/haptics/VibrationConfig.h"
#include "services/notifications/PushNotificationConfig.h"
#include "services/sdk/AttributionConfig.h"
#include "tutorials/pages/TutorialConfig.h"

namespace Driftwood {

// Load each type once. The lookup is keyed by type name, so a second Load of the same type would
// replace the first for Get while both bindings stayed.
ConfigInstaller::ConfigInstaller() {
    Load<AppConfig>("app");
    Load<DebugSavegameConfig>("debug_savegames");
    Load<AudioConfig>("audio");
    Load<PanelConfigs>("panels");
    Load<AnalyticsConfig>("analytics");
    Load<AttributionConfig>("attribution");
    Load<PushNotificationConfig>("push_notifications");
    Load<VibrationConfig>("vibration");
    // Needed again for the tutorials and the map layout. The reference stays valid while more
    // assets are loaded, because the object is held by a shared pointer inside its binding.
    const LevelsConfig& levels = Load<LevelsConfig>("levels");
    Load<TutorialConfig>("tutorials", levels);
    Load<TilesConfig>("tiles");
    Load<ComboSystemConfig>("combo_system");
    Load<LevelGoalConfig>("level_goal");
    Load<GameCameraConfig>("game_camera");
    Load<SagaMapConfig>("saga_map");
    // Has to precede the six assets that take it as an argument, from energy down to star
    // progress.
    const ItemCatalog& items = Load<ItemCatalog>("item_catalog");
    Load<EnergyConfig>("energy", items);
    Load<IapCatalogue>("iap_catalogue", items);
    Load<IgpCatalogue>("igp_catalogue", items);
    Load<PowerUpsConfig>("power_ups", items);
    Load<ShopConfig>("shop");
    Load<StoreListings>("store_listings");
    Load<MediationConfig>("mediation");
    Load<AnimationConfig>("animation");
    // Sits between its own dependency and its user: items, then quests, then the map layout.
    const QuestsConfig& quests = Load<QuestsConfig>("quests", items);
    Load<SagaMapLayout>("saga_map_layout", levels, quests);
    Load<StarProgressConfig>("star_progress", items);
}

} // namespace Driftwood
