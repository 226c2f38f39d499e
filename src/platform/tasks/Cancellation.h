#pragma once

#include <exception>
#include <memory>

namespace Driftwood {

/// Ends a task whose wait was cancelled. It passes up through the awaiting tasks and is reported to nobody.
class OperationCanceled : public std::exception {
public:
    const char* what() const noexcept override { return "The operation was canceled"; }
};

/// Waits look at their token once a frame, so cancelling never runs anyone's code. The default is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<const bool> canceled) : _canceled(std::move(canceled)) {}

    bool IsCancellationRequested() const { return _canceled && *_canceled; }

private:
    std::shared_ptr<const bool> _canceled;
};

class CancellationSource {
public:
    CancellationToken Token() const { return CancellationToken{_canceled}; }
    void Cancel() { *_canceled = true; }

private:
    std::shared_ptr<bool> _canceled = std::make_shared<bool>(false);
};

} // namespace Driftwood
