#pragma once

#include "platform/scene/Component.h"

namespace Driftwood {

/// Marks what a panel is about, such as the button that it asks for. A character dialogue that shows over the panel
/// stands clear of all that the marked node draws, wherever the panel puts it.
class DialogSubject final : public Component {
public:
    using Component::Component;
};

} // namespace Driftwood
