#pragma once

#include "platform/audio/IAudioOutput.h"

#include <deque>

namespace Driftwood {

/// The output where there is no sound device. It remembers what would have been heard.
class SilentAudio final : public IAudioOutput {
public:
    void PlayClip(const std::string& clip, float) override {
        constexpr size_t KRemembered = 64;
        if (EffectsGain > 0) RecentClips.push_back(clip);
        if (RecentClips.size() > KRemembered) RecentClips.pop_front();
    }
    void StopClip(const std::string&) override {}
    void SetMusicPlaying(bool playing) override { MusicPlaying = playing; }
    void SetGains(float music, float effects) override {
        MusicGain = music;
        EffectsGain = effects;
    }

    std::deque<std::string> RecentClips;
    bool MusicPlaying = false;
    float MusicGain = 1;
    float EffectsGain = 1;
};

} // namespace Driftwood
