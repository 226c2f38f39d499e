#pragma once

namespace Driftwood {

/// Stops and restarts scaled time. Pauses don't add up: one Unpause ends any number of them.
class IPauseService {
public:
    virtual ~IPauseService() = default;

    virtual bool IsPaused() const = 0;
    virtual void Pause() = 0;
    virtual void Unpause() = 0;
};

} // namespace Driftwood
