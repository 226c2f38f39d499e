/*
 * Gives the presenter the two link buttons as plain IButtons, while the layout stays inside.
 */
#pragma once

#include "foundation/panels/PanelView.h"

namespace Driftwood {

class ComingSoonView final : public PanelView {
public:
    ComingSoonView(Node& node, const PanelConfigs& panels);

    IButton& ReviewButton() const { return _reviewButton; }
    IButton& ContactUsButton() const { return _contactUsButton; }

private:
    // Declared before the buttons, because they are built on it.
    Node& _paper;
    ReactiveButton& _reviewButton;
    ReactiveButton& _contactUsButton;
};

} // namespace Driftwood
