#pragma once

namespace Driftwood {

class ILoadingTimeService {
public:
    virtual ~ILoadingTimeService() = default;

    /// Reports how long start-up took. Only the first call of a run does anything.
    virtual void SetLoaded() = 0;
};

} // namespace Driftwood
