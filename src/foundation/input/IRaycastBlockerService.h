#pragma once

namespace Driftwood {

/// Swallows all taps while anybody holds an id. Hold one through an InputBlock.
class IRaycastBlockerService {
public:
    virtual ~IRaycastBlockerService() = default;

    /// An id is never handed out twice.
    virtual int Block() = 0;
    /// An id that is not live is ignored.
    virtual void Remove(int blockerId) = 0;
    virtual void ClearAll() = 0;
    virtual bool IsBlocked() const = 0;
};

/// Blocks input for as long as it lives.
class [[nodiscard]] InputBlock {
public:
    explicit InputBlock(IRaycastBlockerService& blocker) : _blocker(blocker), _id(blocker.Block()) {}
    InputBlock(const InputBlock&) = delete;
    InputBlock& operator=(const InputBlock&) = delete;
    ~InputBlock() { _blocker.Remove(_id); }

private:
    IRaycastBlockerService& _blocker;
    int _id;
};

} // namespace Driftwood
