/*
 * Declares the service that composes events and delivers them to two SDKs. The public methods
 * supply what is particular to an event; the private ones collect it in one dictionary, add the
 * common metadata and send the result. Apart from that dictionary the members are references, so
 * the objects behind them must outlive the service. The dictionary is shared between calls without
 * a lock, so calls must not overlap.
 */
#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/di/Implements.h"
#include "services/analytics/EventParam.h"
#include "services/analytics/EventType.h"
#include "services/analytics/IAnalyticsService.h"

#include <variant>

namespace Driftwood {

// These types appear here just as references or inside signatures, so declarations are enough, and
// a change to one of their headers doesn't rebuild the users of this one.
class IAdjustService;
class IAnalyticsPersistence;
class IAnalyticsSdk;
class IAttributionSdk;
class ICrashReporter;
class IEnergyPersistence;
class IEnvironmentProvider;
class IFPSProvider;
class IItemCatalog;
class ILevelEditorTestService;
class ILevelsConfig;
class IPlatformProvider;
class IPlayerPrefsManager;
class IProgressPersistence;
class IQuestsPersistence;
class IRamUsageProvider;
struct AttributionConfig;
struct ItemDto;

class AnalyticsService final : public Implements<IAnalyticsService> {
public:
    /// Tells the services who the player is. In level test mode it switches their collection off.
    AnalyticsService(IAnalyticsSdk& analytics, IAttributionSdk& attribution, ICrashReporter& crashReporter,
                     const AttributionConfig& attributionConfig, const ILevelEditorTestService& levelEditorTestService,
                     const IEnvironmentProvider& environmentProvider, const IPlatformProvider& platformProvider,
                     const IFPSProvider& fpsProvider, const IRamUsageProvider& ramUsageProvider,
                     const IPlayerPrefsManager& playerPrefsManager, const ILevelsConfig& levelsConfig,
                     const IProgressPersistence& progressPersistence, const IAnalyticsPersistence& analyticsPersistence,
                     const IAdjustService& adjustService, IEnergyPersistence& energyPersistence,
                     const IItemCatalog& itemCatalog, const IQuestsPersistence& questsPersistence);

    void LevelStart(int levelNumber, const std::string& levelId) override;
    void LevelEnd(const LevelAnalyticsDto& dto) override;
    void LevelQuit(int levelNumber, const std::string& levelId) override;
    void QuestStart(int questId) override;
    void QuestFinish(int questId) override;
    void PowerUpUsage(const std::string& powerUpType, int levelNumber, const std::string& levelId) override;
    void TrackSessionStart() override;
    void TrackAdWatched(AdPlacement adPlacement, int levelNumber) override;
    void TrackAdRevenue(const AdRevenueDto& dto) override;
    void TrackTransaction(const TransactionData& transactionData) override;
    void StartUpLoadingTime(float timeInSeconds) override;
    void TrackUiPopupInteraction(const std::string& panelName, UiInteractionType uiInteractionType) override;

private:
    using Parameters = OrderedMap<EventParam, std::variant<int, float, double, std::string>>;

    void Add(std::initializer_list<Parameters::Entry> parameters);
    // keysOfLine turns a line number into that line's three keys. Passing it in lets one method
    // serve both the payment and the payout.
    void AddItemLines(const std::vector<ItemDto>& lines, ItemLineParams (*keysOfLine)(int));
    void AddMetadata();
    void Send(EventType type, std::initializer_list<Parameters::Entry> parameters);
    // Expects a dictionary that the caller has already cleared and filled. Send does both; a
    // method that composes in steps has to do it itself.
    void SendComposed(EventType type);
    // Both senders are const and so can't alter the dictionary: the second sees the same
    // parameters as the first.
    void SendToAnalytics(EventType type) const;
    void SendToAttribution(EventType type) const;

    IAnalyticsSdk& _analytics;
    IAttributionSdk& _attribution;
    // Refers to the Events inside the AttributionConfig given to the constructor, not to a copy,
    // so that config has to stay alive too.
    const AdjustEvents& _attributionTokens;
    // From here to _energyPersistence the members are asked again for each composed event, so a
    // value that changes after construction is picked up.
    const IEnvironmentProvider& _environmentProvider;
    const IFPSProvider& _fpsProvider;
    const IRamUsageProvider& _ramUsageProvider;
    const IPlayerPrefsManager& _playerPrefsManager;
    const ILevelsConfig& _levelsConfig;
    const IProgressPersistence& _progressPersistence;
    const IAnalyticsPersistence& _analyticsPersistence;
    const IAdjustService& _adjustService;
    IEnergyPersistence& _energyPersistence;
    const IItemCatalog& _itemCatalog;
    // Needed just for transactions whose source is QuestResourcesForCoins, to add the quest
    // number.
    const IQuestsPersistence& _questsPersistence;
    /// The event that is being composed, in the order in which it is sent.
    Parameters _eventDictionary;
};

} // namespace Driftwood
