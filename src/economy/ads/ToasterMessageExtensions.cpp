/*
 * Picks the player's message for a video state and shows it for one second.
 */
#include "economy/ads/ToasterMessageExtensions.h"

#include "economy/ads/IAdService.h"
#include "foundation/localization/ScriptLocalization.h"
#include "foundation/toaster/IToasterMessageModel.h"
#include "platform/core/Errors.h"

namespace Driftwood {

void ShowForVideoState(IToasterMessageModel& model, RewardedVideoState videoState) {
    constexpr float KSeconds = 1;
    switch (videoState) {
    case RewardedVideoState::Available: return;
    // Both mean that there is a connection but no video yet, so they share a message.
    case RewardedVideoState::Loading:
    case RewardedVideoState::NotAvailable:
        return model.Show(ScriptLocalization::ad_video_state_message_no_ads(), KSeconds);
    case RewardedVideoState::NoInternet:
        return model.Show(ScriptLocalization::ad_video_state_message_no_internet(), KSeconds);
    }
    // Reached only by a value outside the enum, since each named state returns above.
    throw ArgumentOutOfRange("videoState", videoState);
}

} // namespace Driftwood
