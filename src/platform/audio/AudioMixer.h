#pragma once

#include "platform/audio/IAudioOutput.h"
#include "platform/core/OrderedMap.h"

namespace Driftwood {

class ConfigReader;

/// A baked sound effect.
class AudioClip {
public:
    /// Throws if there is no such clip.
    explicit AudioClip(std::string name);
    static AudioClip Read(const ConfigReader& reader);

    const std::string& Name() const { return _name; }

private:
    std::string _name;
};

/// The music and the effects, under the parameters "MasterVolume", "MusicVolume" and "SfxVolume".
class AudioMixer {
public:
    explicit AudioMixer(IAudioOutput& output) : _output(output) { Apply(); }

    /// 0 dB is full level and -80 dB is silence.
    void SetFloat(const std::string& parameter, float decibels);
    void SetMusicPlaying(bool playing);
    /// Nothing is heard while the application is in the background.
    void SetSuspended(bool suspended);

    /// Plays over whatever is playing.
    void PlayOneShot(const AudioClip& clip, float volume) { _output.PlayClip(clip.Name(), volume); }
    void Stop(const AudioClip& clip) { _output.StopClip(clip.Name()); }

private:
    void Apply();

    IAudioOutput& _output;
    OrderedMap<std::string, float> _decibels{{"MasterVolume", 0}, {"MusicVolume", 0}, {"SfxVolume", 0}};
    bool _musicPlaying = false;
    bool _suspended = false;
};

/// One effect that a view starts and stops.
class AudioSource {
public:
    AudioSource(AudioClip clip, float volume) : _clip(std::move(clip)), _volume(volume) {}

    /// From its start.
    void Play() const;
    void Stop() const;

private:
    AudioClip _clip;
    float _volume;
};

} // namespace Driftwood
