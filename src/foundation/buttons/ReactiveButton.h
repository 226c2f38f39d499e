#pragma once

#include "foundation/audio/IAudioService.h"
#include "foundation/buttons/IButton.h"
#include "platform/core/Color.h"
#include "platform/ui/Button.h"

namespace Driftwood {

/// The game's button: it clicks audibly, greys out when disabled, and can shine. Make one with Kit::AddButton.
class ReactiveButton final : public Button, public IButton {
public:
    using Button::Button;

    const Stream<>& OnButtonClicked() const override { return _buttonClickedObservable; }
    const Stream<>& OnButtonClickedNonInteractable() const override { return _buttonClickedNonInteractableObservable; }
    bool Interactable() const override { return IsInteractable(); }
    void SetInteractable(bool interactable) override { SetIsInteractable(interactable); }
    void SetText(std::string_view text) override;
    void SetIcon(Sprite icon) override;
    void SetVisible(bool visible) override { Button::SetVisible(visible); }
    void SetIsShining(bool shining) override;

    /// The colour that the button has while it is interactable.
    void SetColor(Color color);
    void SetTextColor(Color color);

    void OnPointerClick(const PointerEventData& event) override;

protected:
    void DoStateTransition() override;

private:
    SfxClipType _soundOnClick = SfxClipType::ButtonDefault;
    Subject<> _buttonClickedObservable;
    Subject<> _buttonClickedNonInteractableObservable;
    std::optional<Color> _originalColor;
};

} // namespace Driftwood
