/*
 * Declares the functions that fill the dependency containers, grouped by the container they bind
 * into. They are static and keep no state, so one installer can call another with the same
 * container. The group decides how long a bound object lives: one that holds data of the loaded
 * savegame would be out of date in the root container after a reload.
 */
#pragma once

/// Every installer, by container. Each is a list of bindings in the file of its name. Hooks run in binding order.
namespace Driftwood {

// This header passes it by reference only, so the full definition is needed just where bindings
// are made.
class Container;

// clang-format off

// The root container, which lasts as long as the application.
struct RootContextInstaller { static void InstallBindings(Container& container); };
struct RootPrefabInstaller { static void InstallBindings(Container& container); };
struct InAppReviewInstaller { static void InstallBindings(Container& container); };
struct SavegameMigrations { static void InstallBindings(Container& container); };
// In the root group because saving has to work across a change of savegame container.
struct SavegameServiceInstaller { static void InstallBindings(Container& container); };
struct ToasterMessageInstaller { static void InstallBindings(Container& container); };
struct DialogsInstaller { static void InstallBindings(Container& container); };
struct DebugInstaller { static void InstallBindings(Container& container); };

// The savegame container, which is rebuilt when the savegame is replaced.
struct SavegameContextInstaller { static void InstallBindings(Container& container); };
// SceneManagementService calls SavegameContextInstaller alone and runs the container right after
// it, so the installers of this group have to be reached through that call.
struct QuestsInstaller { static void InstallBindings(Container& container); };
struct LivesInstaller { static void InstallBindings(Container& container); };
struct AnalyticsInstaller { static void InstallBindings(Container& container); };
struct PersistenceInstaller { static void InstallBindings(Container& container); };
struct PushNotificationInstaller { static void InstallBindings(Container& container); };
struct ItemsInstaller { static void InstallBindings(Container& container); };
struct IapServiceInstaller { static void InstallBindings(Container& container); };
struct RewardAnimationInstaller { static void InstallBindings(Container& container); };
struct ShopInstaller { static void InstallBindings(Container& container); };
struct TutorialInfoInstaller { static void InstallBindings(Container& container); };

// The loading scene.
struct LoadingScreenContext { static void InstallBindings(Container& container); };

// The main scene.
struct MainScreenContextInstaller { static void InstallBindings(Container& container); };
// Binds the pooled views and effects. MainScreenContextInstaller calls the four installers below,
// but not this one, which needs a call of its own.
struct MainScreenPrefabInstaller { static void InstallBindings(Container& container); };
struct StarProgressInstaller { static void InstallBindings(Container& container); };
struct LevelInfoInstaller { static void InstallBindings(Container& container); };
struct RateUsInstaller { static void InstallBindings(Container& container); };
struct QuestPanelInstaller { static void InstallBindings(Container& container); };

// The gameplay scene.
struct GameplayContextInstaller { static void InstallBindings(Container& container); };
// Likewise needs its own call. GameplayContextInstaller calls the four from PowerUpsInstaller to
// ScoreSystemInstaller, in the order listed here.
struct GameplayPrefabInstaller { static void InstallBindings(Container& container); };
struct PowerUpsInstaller { static void InstallBindings(Container& container); };
struct TutorialInstaller { static void InstallBindings(Container& container); };
struct MatchBarInstaller { static void InstallBindings(Container& container); };
struct ScoreSystemInstaller { static void InstallBindings(Container& container); };
struct ComboInstaller { static void InstallBindings(Container& container); };
struct StarInstaller { static void InstallBindings(Container& container); };

// clang-format on

} // namespace Driftwood
