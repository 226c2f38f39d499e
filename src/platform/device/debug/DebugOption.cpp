/*
 * Builds the kinds of debug option out of plain getters and setters, so that a panel can treat
 * them alike: ValueText gives the text to show, and Operate takes a number of steps. No value is
 * cached here; a step reads the current one through the getter and passes the result to the
 * setter.
 */
#include "platform/device/debug/DebugOption.h"

#include "platform/core/Saturating.h"
#include "platform/text/Localization.h"

#include <cmath>
#include <fmt/format.h>

namespace Driftwood {

DebugOption DebugOption::Button(std::string name, std::function<void()> click) {
    return {Kind::Button, std::move(name), {}, [click = std::move(click)](int) { click(); }};
}

DebugOption DebugOption::Text(std::string name, Getter<std::string> get) {
    return {Kind::Text, std::move(name), std::move(get)};
}

DebugOption DebugOption::Flag(std::string name, Getter<bool> get, Setter<bool> set) {
    return {Kind::Flag, std::move(name), [get] { return Localize(get() ? "debug_flag_on" : "debug_flag_off"); },
            [get, set = std::move(set)](int) { set(!get()); }};
}

DebugOption DebugOption::Choice(std::string name, std::vector<std::string> choices, Getter<int> get, Setter<int> set) {
    // Taken before choices is moved into the lambda below.
    const int count = static_cast<int>(choices.size());
    // Adding count lifts a negative remainder: with 3 choices, -1 from index 0 gives 0 - 1 + 3 =
    // 2. There must be at least one choice, since count is the divisor.
    return {Kind::Choice, std::move(name),
            [get, choices = std::move(choices)] { return choices.at(static_cast<size_t>(get())); },
            [get, set = std::move(set), count](int steps) { set((get() + steps % count + count) % count); }};
}

DebugOption DebugOption::Integer(std::string name, Getter<int> get, Setter<int> set) {
    return {Kind::Number, std::move(name), [get] { return std::to_string(get()); },
            [get, set = std::move(set)](int steps) { set(SaturatingAdd(get(), steps)); }};
}

DebugOption DebugOption::Decimal(std::string name, Getter<float> get, Setter<float> set) {
    // Rounding to whole tenths first keeps float error from piling up: 1.24 and one step give 12 +
    // 1 = 13, so 1.3.
    return {Kind::Number, std::move(name), [get] { return fmt::format("{:.1f}", get()); },
            [get, set = std::move(set)](int steps) { set((std::round(get() * 10) + static_cast<float>(steps)) / 10); }};
}

} // namespace Driftwood
