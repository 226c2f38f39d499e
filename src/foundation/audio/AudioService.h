/*
 * Offers the game's sound switches and effects as a service. The constructor registers the object
 * for Instance, Initialize then applies the saved switches, and Dispose clears the registration.
 * The switches have no copy here: they are read from the preferences each time.
 */
#pragma once

#include "foundation/audio/AudioConfig.h"
#include "foundation/audio/AudioPlayer.h"
#include "foundation/settings/IPlayerPrefsManager.h"

namespace Driftwood {

class AudioService final : public Implements<IAudioService, IInitializable, IDisposable> {
public:
    AudioService(IAudioPlayer& audioPlayer, const IAudioConfig& audioConfig, IPlayerPrefsManager& playerPrefsManager);

    /// For components that no container builds. Null while there is no root container.
    static IAudioService* Instance();

    void Initialize() override;
    // From here on Instance returns null, so callers must check it, as ReactiveButton does before
    // its click sound.
    void Dispose() override;

    bool MusicEnabled() const override { return _playerPrefsManager.MusicEnabled(); }
    void SetMusicEnabled(bool enabled) override;
    bool SfxEnabled() const override { return _playerPrefsManager.SfxEnabled(); }
    void SetSfxEnabled(bool enabled) override;
    void SetMuteAll(bool muted) override;
    void PlaySfx(SfxClipType sfxClipType, int index) override;

private:
    IAudioPlayer& _audioPlayer;
    const IAudioConfig& _audioConfig;
    IPlayerPrefsManager& _playerPrefsManager;
};

} // namespace Driftwood
