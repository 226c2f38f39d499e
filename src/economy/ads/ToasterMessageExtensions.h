#pragma once

namespace Driftwood {

class IToasterMessageModel;
enum class RewardedVideoState;

/// Tells the player why no video can be watched. Says nothing if one can.
void ShowForVideoState(IToasterMessageModel& model, RewardedVideoState videoState);

} // namespace Driftwood
