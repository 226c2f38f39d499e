/*
 * Gives the button its look, its click streams and its click sound. Colour changes end in
 * DoStateTransition, which picks between the button's own colour and the disabled grey.
 */
#include "foundation/buttons/ReactiveButton.h"

#include "foundation/audio/AudioService.h"
#include "foundation/extensions/Colors.h"
#include "foundation/motion/ShineAnimation.h"
#include "platform/text/Label.h"
#include "platform/ui/Image.h"

namespace Driftwood {
namespace {

// Turns a missing part into an exception that names the part's type, instead of a null
// dereference.
template <class T>
T& Required(T* part) {
    if (!part) throw std::logic_error("The button was built without this part: " + SimpleName(TypeName<T>()));
    return *part;
}

} // namespace

void ReactiveButton::SetText(std::string_view text) {
    Required(Parts().Text).SetText(text);
}

void ReactiveButton::SetIcon(Sprite icon) {
    Required(Parts().Icon).SetSprite(icon);
}

void ReactiveButton::SetIsShining(bool shining) {
    Required(Parts().TargetGraphic)
        .SetMaterial(shining ? ShineAnimation::DefaultShine() : ShineAnimation::DefaultSprite());
}

void ReactiveButton::SetColor(Color color) {
    _originalColor = color;
    // On a disabled button the new colour is only remembered, and the grey stays until a
    // transition finds the button interactable.
    DoStateTransition();
}

void ReactiveButton::SetTextColor(Color color) {
    Required(Parts().Text).SetColor(color);
}

void ReactiveButton::OnPointerClick(const PointerEventData& event) {
    Button::OnPointerClick(event);
    // Returns before the sound, so a disabled button stays silent.
    if (!IsInteractable()) return _buttonClickedNonInteractableObservable.Publish();
    _buttonClickedObservable.Publish();
    if (IAudioService* audio = AudioService::Instance()) audio->PlaySfx(_soundOnClick, 0);
}

void ReactiveButton::DoStateTransition() {
    Button::DoStateTransition();
    Image* target = Parts().TargetGraphic;
    if (!target) return;
    // Must happen before the tint below: once the target is grey, its own colour could no longer
    // be read from it.
    if (!_originalColor) _originalColor = target->GetColor();
    target->SetColor(IsInteractable() ? *_originalColor : Colors::DisableButton);
}

} // namespace Driftwood
