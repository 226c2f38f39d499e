#pragma once

#include "platform/device/debug/DebugOption.h"
#include "platform/ui/Kit.h"

namespace Driftwood {

/// One option in the panel's list. The driver knows its button or value as "DebugOption/<name>", and the buttons that
/// change a value by their steps: "DebugOption/<name>+10".
class DebugOptionRow final : public Component {
public:
    DebugOptionRow(Node& node, DebugOption option);

private:
    void BuildValue();
    void AddStepButton(int steps, std::string text, float x);
    Button& AddButton(std::string name, int steps, const Kit::ButtonLook& look, const Place& place);
    std::string DriverName() const { return "DebugOption/" + _option.Name; }

    DebugOption _option;
    Label* _valueText = nullptr;
    std::vector<Subscription> _clicks;
};

} // namespace Driftwood
