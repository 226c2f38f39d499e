#pragma once

#include "platform/Engine.h"
#include "platform/audio/AudioMixer.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class IAudioPlayer {
public:
    virtual ~IAudioPlayer() = default;

    virtual void SetMusicPlaying(bool playing) = 0;
    /// Never cuts off an effect that is still playing.
    virtual void PlaySfx(const AudioClip& audioClip, float volume) = 0;
};

/// The sound device hands out its voices itself, so there are no sources to rotate here.
class AudioPlayer final : public Implements<IAudioPlayer> {
public:
    void SetMusicPlaying(bool playing) override { _mixer.SetMusicPlaying(playing); }
    void PlaySfx(const AudioClip& audioClip, float volume) override { _mixer.PlayOneShot(audioClip, volume); }

private:
    AudioMixer& _mixer = Engine::Current().Mixer();
};

} // namespace Driftwood
