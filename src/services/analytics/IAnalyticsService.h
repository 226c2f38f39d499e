#pragma once

#include <string>

namespace Driftwood {

enum class AdPlacement;
struct AdRevenueDto;
struct LevelAnalyticsDto;
struct TransactionData;

/// The player's answer in a popup.
enum class UiInteractionType { Close, FiveStars, OneToFourStars };

/// One method for each event. Every event also carries the state of the player and the device at that moment.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    virtual void LevelStart(int levelNumber, const std::string& levelId) = 0;
    /// For a win and for a loss.
    virtual void LevelEnd(const LevelAnalyticsDto& dto) = 0;
    virtual void LevelQuit(int levelNumber, const std::string& levelId) = 0;
    virtual void QuestStart(int questId) = 0;
    virtual void QuestFinish(int questId) = 0;
    virtual void PowerUpUsage(const std::string& powerUpType, int levelNumber, const std::string& levelId) = 0;
    virtual void TrackSessionStart() = 0;
    virtual void TrackAdWatched(AdPlacement adPlacement, int levelNumber) = 0;
    /// Goes to the attribution service alone.
    virtual void TrackAdRevenue(const AdRevenueDto& dto) = 0;
    /// Throws, and sends nothing, if the payment or the payout has more than nine lines.
    virtual void TrackTransaction(const TransactionData& transactionData) = 0;
    virtual void StartUpLoadingTime(float timeInSeconds) = 0;
    virtual void TrackUiPopupInteraction(const std::string& panelName, UiInteractionType uiInteractionType) = 0;
};

} // namespace Driftwood
