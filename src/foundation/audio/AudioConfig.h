/*
 * Holds the clips and volume configured for each sound effect type, read once when the config is
 * built and served through an interface.
 */
#pragma once

#include "foundation/audio/IAudioService.h"
#include "platform/assets/ConfigReader.h"
#include "platform/audio/AudioMixer.h"
#include "platform/di/Implements.h"

namespace Driftwood {

struct SfxClipSettings {
    static SfxClipSettings Read(const ConfigReader& reader);

    SfxClipType Type;
    float Volume;
    /// Never empty.
    std::vector<AudioClip> AudioClips;
};

class IAudioConfig {
public:
    virtual ~IAudioConfig() = default;

    /// Null if the type has no sound.
    virtual const SfxClipSettings* GetSfxClipSettings(SfxClipType type) const = 0;
};

class AudioConfig final : public Implements<IAudioConfig> {
public:
    explicit AudioConfig(const ConfigReader& reader)
        : _sfxClips(reader.Get<std::vector<SfxClipSettings>>("_sfxClips")) {}

    // Searches from the front, so the first of two entries with the same type wins. The pointer
    // leads into _sfxClips, which no method changes, and is valid as long as this config lives.
    const SfxClipSettings* GetSfxClipSettings(SfxClipType type) const override;

private:
    std::vector<SfxClipSettings> _sfxClips;
};

} // namespace Driftwood
