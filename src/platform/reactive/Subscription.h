#pragma once

#include <functional>
#include <utility>

namespace Driftwood {

/// Ends something, once, when it is disposed or goes out of scope.
///
/// Assigning to it ends what it held before, so a member serves as a slot for "the current one".
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> end) : _end(std::move(end)) {}
    Subscription(Subscription&& other) noexcept : _end(std::exchange(other._end, nullptr)) {}
    Subscription& operator=(Subscription other) {
        std::swap(_end, other._end);
        return *this;
    }
    ~Subscription() { Dispose(); }

    void Dispose() noexcept;

private:
    std::function<void()> _end;
};

} // namespace Driftwood
