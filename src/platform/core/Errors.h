#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Driftwood {

/// A programming error: the named parameter got a value that it doesn't allow.
class ArgumentOutOfRange : public std::out_of_range {
public:
    template <class T>
    ArgumentOutOfRange(std::string_view parameter, T value)
        : std::out_of_range(std::string{parameter} +
                            " is out of range: " + std::to_string(static_cast<long long>(value))) {}
};

/// Hands an exception that nobody is left to catch to the running engine, which has it logged.
void ReportUnhandled(const std::exception_ptr& error) noexcept;

/// Calls game code from the engine's loop: what escapes it is reported, and the frame goes on.
template <class TAction>
void RunGuarded(TAction&& action) noexcept {
    try {
        action();
    } catch (...) {
        ReportUnhandled(std::current_exception());
    }
}

} // namespace Driftwood
