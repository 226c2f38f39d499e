#pragma once

#include "platform/audio/IAudioOutput.h"

#include <memory>

namespace Driftwood {

class Assets;

/// The sound device, or a silent output if there is none. Throws if a clip can't be decoded.
std::unique_ptr<IAudioOutput> OpenAudio(const Assets& assets);

} // namespace Driftwood
