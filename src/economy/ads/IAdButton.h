#pragma once

#include "foundation/buttons/IButton.h"

namespace Driftwood {

enum class RewardedVideoState;

/// A button that also shows how things stand with its video.
class IAdButton : public IButton {
public:
    virtual void SetAdState(RewardedVideoState rewardedVideoState) = 0;
};

} // namespace Driftwood
