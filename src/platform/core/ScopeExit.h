#pragma once

#include <utility>

namespace Driftwood {

/// Runs an action however its scope is left: by return, by exception, or by a suspended task being destroyed.
template <class TAction>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(TAction action) : _action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { _action(); }

private:
    TAction _action;
};

} // namespace Driftwood
