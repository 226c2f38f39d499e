/*
 * Turns game events into keyed parameters and sends them to analytics and, where the event type
 * has a token, to attribution. Send clears the shared dictionary, adds the event's own parameters
 * and calls SendComposed, which adds the common metadata and runs both senders. TrackTransaction
 * fills the dictionary in steps, because its parameters vary, and then joins the same path. Ad
 * revenue bypasses the dictionary. As one dictionary serves all composed events, one event has to
 * be finished before the next begins.
 */
#include "services/analytics/AnalyticsService.h"

#include "economy/ads/IMediationRewardedVideo.h"
#include "economy/energy/IEnergyPersistence.h"
#include "economy/items/IItemCatalog.h"
#include "economy/transactions/TransactionData.h"
#include "foundation/providers/IPerformanceProviders.h"
#include "foundation/providers/IPlatformProvider.h"
#include "foundation/settings/IPlayerPrefsManager.h"
#include "gameplay/level/ILevelEditorTestService.h"
#include "gameplay/level/ILevelsConfig.h"
#include "levelflow/progress/IProgressPersistence.h"
#include "levelflow/progress/LevelAnalyticsDto.h"
#include "meta/quests/IQuestsPersistence.h"
#include "platform/core/Errors.h"
#include "platform/device/ISystem.h"
#include "platform/device/analytics/IAnalyticsSdk.h"
#include "platform/device/crashes/ICrashReporter.h"
#include "services/analytics/IAnalyticsPersistence.h"
#include "services/sdk/AttributionConfig.h"
#include "services/sdk/IAdjustService.h"

#include <fmt/format.h>

namespace Driftwood {
namespace {

namespace UiInteractionTypeExtensions {

std::string ToEventString(UiInteractionType uiInteractionType) {
    // Without a default case, a compiler that checks switches can point out an enumerator that has
    // no string. A value outside the enum reaches the throw.
    switch (uiInteractionType) {
    case UiInteractionType::Close: return "close";
    case UiInteractionType::FiveStars: return "five_stars";
    case UiInteractionType::OneToFourStars: return "onetofour_stars";
    }
    throw ArgumentOutOfRange("uiInteractionType", uiInteractionType);
}

} // namespace UiInteractionTypeExtensions
} // namespace

AnalyticsService::AnalyticsService(IAnalyticsSdk& analytics, IAttributionSdk& attribution,
                                   ICrashReporter& crashReporter, const AttributionConfig& attributionConfig,
                                   const ILevelEditorTestService& levelEditorTestService,
                                   const IEnvironmentProvider& environmentProvider,
                                   const IPlatformProvider& platformProvider, const IFPSProvider& fpsProvider,
                                   const IRamUsageProvider& ramUsageProvider,
                                   const IPlayerPrefsManager& playerPrefsManager, const ILevelsConfig& levelsConfig,
                                   const IProgressPersistence& progressPersistence,
                                   const IAnalyticsPersistence& analyticsPersistence,
                                   const IAdjustService& adjustService, IEnergyPersistence& energyPersistence,
                                   const IItemCatalog& itemCatalog, const IQuestsPersistence& questsPersistence)
    : _analytics(analytics),
      _attribution(attribution),
      _attributionTokens(attributionConfig.Events),
      _environmentProvider(environmentProvider),
      _fpsProvider(fpsProvider),
      _ramUsageProvider(ramUsageProvider),
      _playerPrefsManager(playerPrefsManager),
      _levelsConfig(levelsConfig),
      _progressPersistence(progressPersistence),
      _analyticsPersistence(analyticsPersistence),
      _adjustService(adjustService),
      _energyPersistence(energyPersistence),
      _itemCatalog(itemCatalog),
      _questsPersistence(questsPersistence) {
    const bool enabled = !levelEditorTestService.TestModeEnabled();
    const std::string userId = playerPrefsManager.UserId();
    analytics.SetCollectionEnabled(enabled);
    crashReporter.SetUserId(userId);
    analytics.SetUserId(userId);

    // In the editor attribution gets neither the enabled flag nor the session parameters.
    // Analytics and the crash reporter must be set up above this return, or they would be left
    // without a user id there.
    if (platformProvider.IsEditor()) return;
    attribution.SetEnabled(enabled);
    attribution.AddSessionCallbackParameter(AdjustParams::UserId, userId);
    // Attribution learns the level version here, once for the session. AdjustParams::NameOf has no
    // name for that key, so SendToAttribution drops it from the single events.
    attribution.AddSessionCallbackParameter(AdjustParams::LevelVersion, levelsConfig.Version());
}

void AnalyticsService::LevelStart(int levelNumber, const std::string& levelId) {
    Send(EventType::EventLevelStart, {{EventParam::LevelNumber, levelNumber}, {EventParam::LevelId, levelId}});
}

void AnalyticsService::LevelEnd(const LevelAnalyticsDto& dto) {
    // Any result other than Win is sent as LevelFail, so a new EndLevelType would count as a loss
    // until it is handled here.
    Send(dto.EndLevelType == EndLevelType::Win ? EventType::LevelEnd : EventType::LevelFail,
         {{EventParam::LevelNumber, dto.LevelNumber},
          {EventParam::LevelId, dto.LevelId},
          {EventParam::Score, dto.Score},
          {EventParam::Stars, dto.Stars},
          {EventParam::MaxCombo, dto.MaxCombo},
          {EventParam::PlayTimeInSeconds, dto.PlayTimeInSeconds}});
}

void AnalyticsService::LevelQuit(int levelNumber, const std::string& levelId) {
    Send(EventType::LevelQuit, {{EventParam::LevelNumber, levelNumber}, {EventParam::LevelId, levelId}});
}

void AnalyticsService::QuestStart(int questId) {
    Send(EventType::QuestStarted, {{EventParam::QuestNumber, questId}});
}

void AnalyticsService::QuestFinish(int questId) {
    Send(EventType::QuestFinished, {{EventParam::QuestNumber, questId}});
}

void AnalyticsService::PowerUpUsage(const std::string& powerUpType, int levelNumber, const std::string& levelId) {
    Send(EventType::PowerUpUsage, {{EventParam::LevelNumber, levelNumber},
                                   {EventParam::LevelId, levelId},
                                   {EventParam::PowerUpType, powerUpType}});
}

// The event has no parameters of its own. Its session number comes from AddMetadata, which reads
// the stored value, so a new number has to be stored before this call.
void AnalyticsService::TrackSessionStart() {
    Send(EventType::SessionStart, {});
}

void AnalyticsService::TrackAdWatched(AdPlacement adPlacement, int levelNumber) {
    Send(EventType::AdWatched,
         {{EventParam::LevelNumber, levelNumber}, {EventParam::AdPlacement, ToString(adPlacement)}});
}

// Touches neither the dictionary nor the metadata. The currency is fixed, so dto.Revenue has to be
// an amount in US dollars.
void AnalyticsService::TrackAdRevenue(const AdRevenueDto& dto) {
    _attribution.TrackAdRevenue({.Source = AttributionAdRevenue::KMediationSource,
                                 .Revenue = dto.Revenue,
                                 .Currency = "USD",
                                 .Network = dto.NetworkName,
                                 .Unit = dto.AdUnitIdentifier,
                                 .Placement = dto.Placement});
}

void AnalyticsService::TrackTransaction(const TransactionData& transactionData) {
    // Clearing has to come first: the dictionary still holds the last event, or the part of a
    // transaction that was composed before AddItemLines threw.
    _eventDictionary.Clear();
    if (const auto& product = transactionData.IapProduct)
        Add({{EventParam::ProductId, product->Id}, {EventParam::TransactionId, product->TransactionId}});
    if (const auto& placement = transactionData.AdPlacement) Add({{EventParam::AdPlacement, ToString(*placement)}});
    // The transaction doesn't name its quest, so the number is that of the current quest at this
    // moment. If the quest has already advanced, the event names the next one.
    if (transactionData.Source == TransactionSource::QuestResourcesForCoins)
        Add({{EventParam::QuestNumber, _questsPersistence.CurrentQuest().Value()}});
    Add({{EventParam::Source, ToString(transactionData.Source)}});
    // Payment and payout use separate blocks of keys, so an item that is on both sides keeps both
    // entries. Too many lines throw here, before SendComposed, and so neither service gets a
    // partial event.
    AddItemLines(transactionData.Payment, EventParamExtensions::GetItemPaymentParams);
    AddItemLines(transactionData.Payout, EventParamExtensions::GetItemPayoutParams);
    SendComposed(EventType::EconomyTransaction);
}

void AnalyticsService::StartUpLoadingTime(float timeInSeconds) {
    Send(EventType::StartUpLoadingTime, {{EventParam::StartUpTimeInSeconds, timeInSeconds}});
}

void AnalyticsService::TrackUiPopupInteraction(const std::string& panelName, UiInteractionType uiInteractionType) {
    Send(EventType::UiInteraction,
         {{EventParam::PanelName, panelName},
          {EventParam::UiType, "popup"},
          {EventParam::UserAction, UiInteractionTypeExtensions::ToEventString(uiInteractionType)}});
}

void AnalyticsService::Add(std::initializer_list<Parameters::Entry> parameters) {
    // Assigning through the key replaces an earlier value, so the last Add wins when two of them
    // share a key.
    for (const auto& [key, value] : parameters) _eventDictionary[key] = value;
}

void AnalyticsService::AddItemLines(const std::vector<ItemDto>& lines, ItemLineParams (*keysOfLine)(int)) {
    int number = 0;
    for (const ItemDto& line : lines) {
        const ItemLineParams keys = keysOfLine(++number);
        Add({{keys.Id, line.Id}, {keys.Name, _itemCatalog.GetItem(line.Id).Item.Name()}, {keys.Amount, line.Amount}});
    }
}

// The values are read afresh for each composed event, so they show the state at sending time. They
// are added after the event's own parameters and would overwrite one that used the same key.
void AnalyticsService::AddMetadata() {
    // The flag is sent as text. The variant has no bool, so a plain bool would be stored as the
    // int 1 or 0.
    Add({{EventParam::IsDebug, _environmentProvider.IsDebugBuild() ? "True" : "False"},
         {EventParam::RamUsage, _ramUsageProvider.GetRamUsageMb()},
         {EventParam::AverageFPS, _fpsProvider.AverageFps()},
         {EventParam::LevelVersion, _levelsConfig.Version()},
         {EventParam::HighestUnlockedLevel, _progressPersistence.CurrentLevel()},
         {EventParam::SessionNumber, _analyticsPersistence.SessionNumber()},
         {EventParam::AdjustId, _adjustService.AdjustId()},
         {EventParam::AdvertisingId, _playerPrefsManager.AdvertisingId()},
         {EventParam::DeviceId, SystemInfo::DeviceUniqueIdentifier()},
         {EventParam::Energy, _energyPersistence.CurrentAmount().Value()}});
}

void AnalyticsService::Send(EventType type, std::initializer_list<Parameters::Entry> parameters) {
    // Nothing clears the dictionary after sending, so without this line the previous event's
    // parameters would be sent again with this one.
    _eventDictionary.Clear();
    Add(parameters);
    SendComposed(type);
}

void AnalyticsService::SendComposed(EventType type) {
    // Both senders read the dictionary, so the metadata has to be in it before either runs.
    AddMetadata();
    SendToAnalytics(type);
    SendToAttribution(type);
}

void AnalyticsService::SendToAnalytics(EventType type) const {
    std::vector<AnalyticsParameter> parameters;
    for (const auto& [key, value] : _eventDictionary)
        std::visit([&](const auto& held) { parameters.push_back({FirebaseParams::NameOf(key), held}); }, value);
    _analytics.LogEvent(FirebaseEvents::NameOf(type), parameters);
}

// Sends far less than SendToAnalytics: just the event types with a token and the keys that
// AdjustParams names. None of the keys from AddMetadata is among them.
void AnalyticsService::SendToAttribution(EventType type) const {
    AttributionEvent event{.Token = EventTypeExtensions::ToAdjustEvent(type, _attributionTokens)};
    // The token is empty for a type that has no attribution event, and also when the configured
    // token itself is empty. Either way the event is skipped.
    if (event.Token.empty()) return;
    for (const auto& [key, value] : _eventDictionary) {
        const std::string name = AdjustParams::NameOf(key);
        if (name.empty()) continue;
        const std::string text = std::visit([](const auto& held) { return fmt::to_string(held); }, value);
        // The ad placement goes into both maps, other keys into the callback parameters alone. A
        // video watched on level 12 gives the callback parameters level = "12" and ad_placement,
        // and the partner parameters ad_placement.
        if (key == EventParam::AdPlacement) event.PartnerParameters[name] = text;
        event.CallbackParameters[name] = text;
    }
    _attribution.TrackEvent(event);
}

} // namespace Driftwood
