/*
 * Applies the player's sound switches and plays effects. A switch goes to the saved preferences
 * and to its own mixer volume, and the music switch also starts or stops the music. An effect goes
 * from its type through the config to a clip for the audio player.
 */
#include "foundation/audio/AudioService.h"

namespace Driftwood {
namespace {

constexpr const char* MasterVolumeName = "MasterVolume";
constexpr const char* MusicVolumeName = "MusicVolume";
constexpr const char* SfxVolumeName = "SfxVolume";
constexpr float DefaultVolume = 0;
constexpr float MinVolume = -80;

struct CurrentAudioService {
    IAudioService* Service = nullptr;
};

// Returns a reference to the pointer kept in the engine's singleton, so the constructor and
// Dispose can assign through it.
IAudioService*& Current() {
    return Engine::Current().Singleton<CurrentAudioService>().Service;
}

void SetAudible(const char* parameter, bool audible) {
    Engine::Current().Mixer().SetFloat(parameter, audible ? DefaultVolume : MinVolume);
}

} // namespace

AudioService::AudioService(IAudioPlayer& audioPlayer, const IAudioConfig& audioConfig,
                           IPlayerPrefsManager& playerPrefsManager)
    : _audioPlayer(audioPlayer), _audioConfig(audioConfig), _playerPrefsManager(playerPrefsManager) {
    Current() = this;
}

IAudioService* AudioService::Instance() {
    return Current();
}

void AudioService::Initialize() {
    // Passing the saved values through the setters brings the mixer and the player in line with
    // them.
    SetMusicEnabled(MusicEnabled());
    SetSfxEnabled(SfxEnabled());
}

void AudioService::Dispose() {
    Current() = nullptr;
}

void AudioService::SetMusicEnabled(bool enabled) {
    _playerPrefsManager.SetMusicEnabled(enabled);
    SetAudible(MusicVolumeName, enabled);
    _audioPlayer.SetMusicPlaying(enabled);
}

void AudioService::SetSfxEnabled(bool enabled) {
    _playerPrefsManager.SetSfxEnabled(enabled);
    SetAudible(SfxVolumeName, enabled);
}

void AudioService::SetMuteAll(bool muted) {
    // Has a mixer parameter of its own, so unmuting needs no restoring of the music and effects
    // volumes.
    SetAudible(MasterVolumeName, !muted);
}

void AudioService::PlaySfx(SfxClipType sfxClipType, int index) {
    const SfxClipSettings* settings = _audioConfig.GetSfxClipSettings(sfxClipType);
    if (!settings) return;
    // With three clips this is 2, so index 5 plays clip 2 and index -1 plays clip 0.
    const int last = static_cast<int>(settings->AudioClips.size()) - 1;
    _audioPlayer.PlaySfx(settings->AudioClips[std::clamp(index, 0, last)], settings->Volume);
}

} // namespace Driftwood
