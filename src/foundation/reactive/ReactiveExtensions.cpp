/*
 * Supplies shared constant properties and filters for streams of booleans.
 */
#include "foundation/reactive/ReactiveExtensions.h"

namespace Driftwood::ReactiveExtensions {

const ReadOnlyProperty<bool>& AlwaysTrueProperty() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const ReadOnlyProperty<bool> property{true};
    return property;
}

const ReadOnlyProperty<bool>& AlwaysFalseProperty() {
    static const ReadOnlyProperty<bool> property{false};
    return property;
}

const ReadOnlyProperty<int>& ZeroIntProperty() {
    static const ReadOnlyProperty<int> property{0};
    return property;
}

Stream<bool> IfTrue(const Stream<bool>& stream) {
    // Passes on the true values and drops the rest; the stream still carries booleans, not bare
    // signals.
    return stream.Where([](bool value) { return value; });
}

Stream<bool> IfFalse(const Stream<bool>& stream) {
    return stream.Where([](bool value) { return !value; });
}

} // namespace Driftwood::ReactiveExtensions
