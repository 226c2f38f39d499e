/*
 * Builds the consent panel in the constructor and runs it as a task that ends once consent is
 * stored. Initialize either hides the panel straight away or suspends until the accept button is
 * clicked, so a caller that awaits it is held back until then.
 */
#include "services/consent/GdprPanelView.h"

#include "foundation/settings/PlayerPrefsManager.h"
#include "platform/device/ISystem.h"
#include "platform/tasks/Waits.h"
#include "platform/ui/Kit.h"

namespace Driftwood {

GdprPanelView::GdprPanelView(Node& node, const AppConfig& applicationConfig)
    : View(node),
      _applicationConfig(applicationConfig),
      _paper(Kit::AddPanelFrame(node, 900, Localize("consent_title")).Paper),
      _moreInfoButton(Kit::AddButton(_paper, "_moreInfoButton",
                                     {.Face = Kit::ButtonColor::Blue, .Text = Localize("consent_more_info")},
                                     Place::Bottom({0, 340}, {420, 116}))),
      _acceptButton(Kit::AddButton(_paper, "_acceptButton", {.Text = Localize("consent_accept")},
                                   Place::Bottom({0, 176}, Theme::KButtonSize))) {
    Kit::AddLabel(_paper, "_bodyText", Localize("consent_body"), Theme::KBody.Sized(44),
                  Place::Top({0, -310}, {Theme::KContentWidth, 290}));
}

Task<> GdprPanelView::Initialize() {
    PlayerPrefsManager& settings = PlayerPrefsManager::Instance();
    if (!settings.GdprAccepted()) {
        // Held in a local so that the link works for as long as the task waits below, and ends
        // with this block.
        const Subscription moreInfo = _moreInfoButton.OnClick().Subscribe(
            [this] { Engine::Current().System().OpenUrl(_applicationConfig.PrivacyPolicyUrl()); });
        co_await NextValue(_acceptButton.OnClick());
        // Comes after the wait, so closing the application without accepting stores nothing and
        // the panel asks again next time.
        settings.SetGdprAccepted(true);
    }
    SetVisible(false);
}

} // namespace Driftwood
