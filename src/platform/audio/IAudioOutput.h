#pragma once

#include <string>

namespace Driftwood {

/// The sound device. Clips go by their baked names, and gains run from 0 to 1.
class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;

    virtual void PlayClip(const std::string& clip, float gain) = 0;
    /// Wherever it is playing.
    virtual void StopClip(const std::string& clip) = 0;
    /// The music loops, and goes on from where it was paused.
    virtual void SetMusicPlaying(bool playing) = 0;
    virtual void SetGains(float music, float effects) = 0;
};

} // namespace Driftwood
