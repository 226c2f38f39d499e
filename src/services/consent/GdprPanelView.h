#pragma once

#include "foundation/settings/AppConfig.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Button.h"

namespace Driftwood {

/// Asks for consent over the splash, once per installation. Nothing is sent anywhere before it is given.
class GdprPanelView final : public View {
public:
    GdprPanelView(Node& node, const AppConfig& applicationConfig);

    /// Ends when consent is stored: at once if it is already.
    Task<> Initialize();

private:
    const AppConfig& _applicationConfig;
    Node& _paper;
    Button& _moreInfoButton;
    Button& _acceptButton;
};

} // namespace Driftwood
