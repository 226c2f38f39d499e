/*
 * Keeps the savegame's play time and last-update time current: from Initialize on, each time
 * update is written straight into the shared metadata, until the disposer ends the subscription.
 */
#pragma once

#include "foundation/savegame/SavegameMetadata.h"
#include "foundation/time/ITimeProvider.h"
#include "platform/di/Implements.h"

#include <cmath>

namespace Driftwood {

class SavegameMetadataUpdater final : public Implements<IInitializable> {
public:
    SavegameMetadataUpdater(SavegameMetadata& metadata, ITimeProvider& timeProvider, IDisposer& disposer)
        : _metadata(metadata), _timeProvider(timeProvider), _disposer(disposer) {}

    void Initialize() override {
        _timeProvider.OnUpdate().Subscribe(_disposer, [this](const TimeData& time) {
            // Each update is rounded to whole milliseconds by itself, so 0.0166 s adds 17 ms.
            const TimeSpan played{std::llround(time.DeltaTime * 1000.0) * TimeSpan::KTicksPerMillisecond};
            _metadata.UpdatedUtc = time.UtcNow;
            _metadata.TotalPlayTime = _metadata.TotalPlayTime + played;
        });
    }

private:
    SavegameMetadata& _metadata;
    ITimeProvider& _timeProvider;
    IDisposer& _disposer;
};

} // namespace Driftwood
