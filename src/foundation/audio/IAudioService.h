#pragma once

namespace Driftwood {

enum class SfxClipType {
    None = -1,
    TileSelect,
    TileMatch,
    ButtonDefault,
    LevelWinSting,
    LevelFailSting,
    UnlockLevel,
    IceBreak,
    TutorialCharacter,
    Star,
    RewardParticle,
};

class IAudioService {
public:
    virtual ~IAudioService() = default;

    virtual bool MusicEnabled() const = 0;
    virtual void SetMusicEnabled(bool enabled) = 0;
    virtual bool SfxEnabled() const = 0;
    virtual void SetSfxEnabled(bool enabled) = 0;
    /// Silences everything without touching the player's switches.
    virtual void SetMuteAll(bool muted) = 0;
    /// An index beyond the type's clips plays the nearest one.
    virtual void PlaySfx(SfxClipType sfxClipType, int index = 0) = 0;
};

} // namespace Driftwood
