#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace Driftwood {

class AutoRotate;
class Image;
class Label;

/// A sun, centred on its node, with the combo level in its middle and the time that is left as a ring.
class ComboMeterHudView final : public Behaviour, public IView {
public:
    explicit ComboMeterHudView(Node& node);

    void SetComboAmount(int level);
    /// The ring eases towards the amount, but empties at once.
    void UpdateFill(int level, float fillAmount);
    void PunchAnimation();

    void Update() override;

private:
    void SetComboActive(bool active);

    Node& _punchGroup;
    AutoRotate& _autoRotate;
    Image& _comboProgressImage;
    Image& _top;
    Label& _comboAmountTxt;
    Tween _punchTween;
    float _targetFill = 0;
    bool _comboActive = false;
};

} // namespace Driftwood
