#pragma once

#include "platform/text/Label.h"
#include "services/consent/GdprPanelView.h"

namespace Driftwood {

/// The root scene's canvas: the logo, the player's id and the consent panel.
class SplashView final : public View {
public:
    SplashView(Node& node, const AppConfig& appConfig);

    Label& IdText() const { return _idText; }
    GdprPanelView& Consent() const { return _gdprPanelView; }

private:
    Node& _safeArea;
    Label& _idText;
    GdprPanelView& _gdprPanelView;
};

} // namespace Driftwood
