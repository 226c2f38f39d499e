#pragma once

#include "platform/reactive/Property.h"

namespace Driftwood {

/// A counter and the amount it has to reach. It shares the counter's value, as every copy of a property does.
class ReadOnlyReactiveGoalValue : public ReadOnlyProperty<int> {
public:
    ReadOnlyReactiveGoalValue(const ReadOnlyProperty<int>& valueProperty, int target)
        : ReadOnlyProperty(valueProperty), _target(target) {}

    bool Reached() const { return Value() >= _target; }
    int Target() const { return _target; }

private:
    int _target;
};

using IReadOnlyReactiveGoalValue = ReadOnlyReactiveGoalValue;

} // namespace Driftwood
