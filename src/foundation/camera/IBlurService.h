#pragma once

namespace Driftwood {

enum class BlurServiceMode { Blur, Darken };

/// Makes the main camera's picture step back behind a panel. Turning it around halfway goes on from where it stands.
class IBlurService {
public:
    virtual ~IBlurService() = default;

    virtual void TurnBlurOn() = 0;
    virtual void TurnBlurOff() = 0;
    virtual void SetBlurMode(BlurServiceMode mode) = 0;
};

} // namespace Driftwood
