/*
 * Reads the settings of sound effects from configuration and looks them up by type.
 */
#include "foundation/audio/AudioConfig.h"

namespace Driftwood {

SfxClipSettings SfxClipSettings::Read(const ConfigReader& reader) {
    SfxClipSettings settings{reader["_type"].AsEnum(SfxClipType::RewardParticle), reader.Get<float>("_volume"),
                             reader.Get<std::vector<AudioClip>>("_audioClips")};
    // AudioService::PlaySfx relies on this check: without clips its last index would be -1, below
    // the lower bound of its clamp.
    if (settings.AudioClips.empty()) reader["_audioClips"].Fail("expected at least one clip");
    return settings;
}

const SfxClipSettings* AudioConfig::GetSfxClipSettings(SfxClipType type) const {
    const auto found = std::ranges::find(_sfxClips, type, &SfxClipSettings::Type);
    return found == _sfxClips.end() ? nullptr : &*found;
}

} // namespace Driftwood
