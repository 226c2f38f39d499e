#pragma once

namespace Driftwood {

/// While a tutorial is overriding, it decides which tiles are blocked, and the board doesn't.
class ITutorialStateModel {
public:
    virtual ~ITutorialStateModel() = default;

    virtual bool IsOverriding() const = 0;
    virtual void SetOverriding() = 0;
    virtual void UnsetOverriding() = 0;
};

} // namespace Driftwood
