#pragma once

#include "platform/scene/Component.h"

namespace Driftwood {

/// Marks what a character dialogue must leave in sight: what a panel is about, such as the button that it asks for, or
/// a part of the HUD that the dialogues speak of. The dialogue stands clear of all that the marked node draws, wherever
/// it is put.
class DialogSubject final : public Component {
public:
    using Component::Component;
};

} // namespace Driftwood
