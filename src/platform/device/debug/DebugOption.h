#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Driftwood {

/// One line of the debug options panel: a button, or a value with the means to change it.
struct DebugOption {
    enum class Kind { Button, Text, Flag, Choice, Number };

    template <class T>
    using Getter = std::function<T()>;
    template <class T>
    using Setter = std::function<void(T)>;

    static DebugOption Button(std::string name, std::function<void()> click);
    /// Read-only.
    static DebugOption Text(std::string name, Getter<std::string> get);
    static DebugOption Flag(std::string name, Getter<bool> get, Setter<bool> set);
    /// The value is an index into `choices`, and wraps at both ends.
    static DebugOption Choice(std::string name, std::vector<std::string> choices, Getter<int> get, Setter<int> set);
    static DebugOption Integer(std::string name, Getter<int> get, Setter<int> set);
    /// Moves in tenths.
    static DebugOption Decimal(std::string name, Getter<float> get, Setter<float> set);

    Kind Type = Kind::Button;
    std::string Name;
    /// Empty for a button.
    Getter<std::string> ValueText{};
    /// Moves the value by that many steps, or clicks the button. Empty for a text.
    std::function<void(int steps)> Operate{};
    /// Lower comes first; equals keep the order in which they were added.
    int SortPriority = 0;
};

} // namespace Driftwood
