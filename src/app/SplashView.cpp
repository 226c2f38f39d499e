/*
 * Builds the splash canvas in code, with the id label and the consent panel as children of its
 * safe area.
 */
#include "app/SplashView.h"

#include "platform/ui/Kit.h"

namespace Driftwood {
namespace {

// The backdrop hangs on the full canvas, the logo in the returned safe area.
Node& BuildBackdrop(Node& node) {
    Kit::MakeCanvas(node, Theme::Layers::KLoading);
    Kit::AddBackdrop(Kit::AddTapBlocker(node), "backdrops/splash");
    Node& safeArea = Kit::AddSafeArea(node);
    Kit::AddIcon(safeArea, "brand/logo", Place::Center({0, 580}));
    return safeArea;
}

} // namespace

// _safeArea has to stay the first member declared, since the other two are built from it.
SplashView::SplashView(Node& node, const AppConfig& appConfig)
    : View(node),
      _safeArea(BuildBackdrop(node)),
      _idText(Kit::AddLabel(_safeArea, "GameInitializer/_idText", {}, Theme::KCaption.Colored(Theme::KInk),
                            Place::Bottom({0, 50}, {Theme::KPanelWidth, 40}))),
      _gdprPanelView(_safeArea.AddChild(Place::Center({0, -280})).Add<GdprPanelView>(appConfig)) {}

} // namespace Driftwood
