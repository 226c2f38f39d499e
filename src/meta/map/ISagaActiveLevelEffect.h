#pragma once

namespace Driftwood {

class SagaMapLevelView;

/// The glow that marks the level to play next.
class ISagaActiveLevelEffect {
public:
    virtual ~ISagaActiveLevelEffect() = default;

    virtual void Play(const SagaMapLevelView& levelView) = 0;
    /// What is glowing fades out by itself.
    virtual void Stop() = 0;
};

} // namespace Driftwood
