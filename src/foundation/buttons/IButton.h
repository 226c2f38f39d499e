/*
 * Lets presenters listen to a button and change its look without knowing the class behind it.
 */
#pragma once

#include "platform/assets/Sprite.h"
#include "platform/reactive/Stream.h"

namespace Driftwood {

/// A button as presenters see it.
class IButton {
public:
    virtual ~IButton() = default;

    virtual const Stream<>& OnButtonClicked() const = 0;
    // A click on a disabled button arrives here instead of on OnButtonClicked, so one click never
    // reaches both streams.
    virtual const Stream<>& OnButtonClickedNonInteractable() const = 0;
    virtual bool Interactable() const = 0;
    virtual void SetInteractable(bool interactable) = 0;
    virtual void SetText(std::string_view text) = 0;
    virtual void SetIcon(Sprite icon) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetIsShining(bool shining) = 0;
};

} // namespace Driftwood
