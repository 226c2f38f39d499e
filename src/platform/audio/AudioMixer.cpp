/*
 * Turns volumes in decibels and the playing and suspended flags into gains for the sound output.
 * Each setter stores its value and calls Apply, which works everything out afresh, so the order of
 * the calls doesn't matter.
 */
#include "platform/audio/AudioMixer.h"

#include "platform/Engine.h"
#include "platform/assets/Assets.h"
#include "platform/assets/ConfigReader.h"

namespace Driftwood {
namespace {

bool IsBaked(const std::string& clip) {
    return Engine::Current().Content().ClipPaths().contains(clip);
}

float GainOf(float decibels) {
    // The formula alone would give 0.0001 at -80 dB, so silence is cut to a true 0. At -20 dB the
    // gain is 0.1.
    return decibels <= -80 ? 0 : std::pow(10.0f, decibels / 20);
}

} // namespace

AudioClip::AudioClip(std::string name) : _name(std::move(name)) {
    if (!IsBaked(_name)) throw std::runtime_error("There is no sound clip " + _name);
}

AudioClip AudioClip::Read(const ConfigReader& reader) {
    auto name = reader.As<std::string>();
    // Checked before the constructor does, so that the message names the file and field.
    if (!IsBaked(name)) reader.Fail("expected the name of a sound clip");
    return AudioClip{std::move(name)};
}

void AudioMixer::SetFloat(const std::string& parameter, float decibels) {
    _decibels.At(parameter) = decibels;
    Apply();
}

void AudioMixer::SetMusicPlaying(bool playing) {
    _musicPlaying = playing;
    Apply();
}

void AudioMixer::SetSuspended(bool suspended) {
    _suspended = suspended;
    Apply();
}

void AudioMixer::Apply() {
    const float master = _suspended ? 0 : GainOf(_decibels.At("MasterVolume"));
    _output.SetGains(master * GainOf(_decibels.At("MusicVolume")), master * GainOf(_decibels.At("SfxVolume")));
    // _musicPlaying keeps what was asked for during a suspension, so the music resumes afterwards.
    _output.SetMusicPlaying(_musicPlaying && !_suspended);
}

void AudioSource::Play() const {
    // PlayOneShot adds to what is playing, so without this a second Play would overlap the first.
    Stop();
    Engine::Current().Mixer().PlayOneShot(_clip, _volume);
}

void AudioSource::Stop() const {
    Engine::Current().Mixer().Stop(_clip);
}

} // namespace Driftwood
