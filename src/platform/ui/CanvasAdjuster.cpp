/*
 * Recomputes the canvas's reference height, then insets the safe-area content to match. The order
 * matters, because the insets are converted with the new height.
 */
#include "platform/ui/CanvasAdjuster.h"

#include "platform/ui/ScreenFitting.h"

namespace Driftwood {
namespace {

Canvas& CanvasOf(const Node& node) {
    if (auto* canvas = node.Get<Canvas>()) return *canvas;
    throw std::logic_error("No canvas scaler was found on " + node.Name());
}

} // namespace

CanvasAdjuster::CanvasAdjuster(Node& node)
    : Behaviour(node), _canvas(CanvasOf(node)), _originalSize(_canvas.ReferenceResolution()) {
    // The qualified call fixes which Update runs during construction.
    CanvasAdjuster::Update();
}

void CanvasAdjuster::KeepInSafeArea(Node& content) {
    _contentRectTransform = content;
    Update();
}

void CanvasAdjuster::Update() {
    // Starting from the original size keeps repeated updates from compounding, and the factor's
    // floor of 1 means the height never drops below it.
    const float height = _originalSize.y * std::max(AspectRatioUtility::HeightIncreaseFactor(), 1.0f);
    _canvas.SetReferenceResolution({_originalSize.x, height});
    if (!_contentRectTransform) return;
    const float unitsPerPixel = height / Screen().Size.y;
    _contentRectTransform->SetPlace(Place::Fill({.Top = SafeAreaUtility::TopSafeAreaHeight() * unitsPerPixel,
                                                 .Bottom = SafeAreaUtility::BottomSafeAreaHeight() * unitsPerPixel}));
}

} // namespace Driftwood
