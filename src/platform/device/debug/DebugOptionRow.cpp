/*
 * Lays out one debug option and wires its buttons. The constructor picks the layout by kind: a
 * lone button, or a name over a value, for which BuildValue adds the controls and sets _valueText.
 * Clicks all go through AddButton, whose handler calls the option's Operate with the button's
 * steps and then reads the value text anew.
 */
#include "platform/device/debug/DebugOptionRow.h"

namespace Driftwood {
namespace {

constexpr float KWidth = 750;
constexpr float KButtonHeight = 104;
constexpr float KNameHeight = 56;
constexpr Vec2 KStepButtonSize{112, KButtonHeight};
constexpr float KOuterStep = (KWidth - KStepButtonSize.x) / 2;
// With these sizes the outer buttons sit 319 from the middle and the inner ones 199, which leaves
// a gap of 8 between neighbours.
constexpr float KInnerStep = KOuterStep - KStepButtonSize.x - 8;

Place UnderTheName(float x, Vec2 size) {
    return Place::Bottom({x, KButtonHeight / 2}, size);
}

} // namespace

DebugOptionRow::DebugOptionRow(Node& node, DebugOption option) : Component(node), _option(std::move(option)) {
    if (_option.Type == DebugOption::Kind::Button) {
        node.SetSize({KWidth, KButtonHeight});
        AddButton(DriverName(), 1, {.Face = Kit::ButtonColor::Blue, .Text = _option.Name}, Place::Fill());
        // _valueText stays null, which is how the click handler knows that there is no value to
        // refresh.
        return;
    }
    node.SetSize({KWidth, KNameHeight + KButtonHeight});
    Kit::AddLabel(node, {}, _option.Name, Theme::KBody.Sized(40),
                  Place::Top({0, -KNameHeight / 2}, {KWidth, KNameHeight}));
    BuildValue();
    _valueText->SetText(_option.ValueText());
}

void DebugOptionRow::BuildValue() {
    using enum DebugOption::Kind;
    if (_option.Type == Flag) {
        _valueText = AddButton(DriverName(), 1, {.Text = ""}, UnderTheName(0, {260, KButtonHeight})).Parts().Text;
        return;
    }
    float width = KWidth;
    if (_option.Type == Choice) {
        AddStepButton(-1, "<", -KOuterStep);
        AddStepButton(1, ">", KOuterStep);
        // What is left between the two buttons: 2 * 319 - 112 = 526.
        width = 2 * KOuterStep - KStepButtonSize.x;
    } else if (_option.Type == Number) {
        AddStepButton(-10, "--", -KOuterStep);
        AddStepButton(-1, "-", -KInnerStep);
        AddStepButton(1, "+", KInnerStep);
        AddStepButton(10, "++", KOuterStep);
        width = 2 * KInnerStep - KStepButtonSize.x;
    }
    _valueText = &Kit::AddLabel(Transform(), DriverName(), {}, Theme::KHeading.Sized(48),
                                UnderTheName(0, {width - 20, KButtonHeight - 30}));
}

void DebugOptionRow::AddStepButton(int steps, std::string text, float x) {
    // The + in the format writes the sign out, so 10 steps end the name in "+10" and -1 in "-1".
    AddButton(fmt::format("{}{:+}", DriverName(), steps), steps, {.Text = std::move(text)},
              UnderTheName(x, KStepButtonSize));
}

Button& DebugOptionRow::AddButton(std::string name, int steps, const Kit::ButtonLook& look, const Place& place) {
    Button& button = Kit::AddButton(Transform(), std::move(name), look, place);
    _clicks.push_back(button.OnClick().Subscribe([this, steps] {
        _option.Operate(steps);
        // Asked from the option again rather than worked out here, so the row shows what the
        // getter reports after the step.
        if (_valueText) _valueText->SetText(_option.ValueText());
    }));
    return button;
}

} // namespace Driftwood
