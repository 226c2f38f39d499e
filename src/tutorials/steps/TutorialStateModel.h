/*
 * Holds the one flag that the tutorials set when armed and clear when finished, and that
 * TileOverrideModel consults before it restores the board's own blocking.
 */
#pragma once

#include "platform/di/Implements.h"
#include "tutorials/steps/ITutorialStateModel.h"

namespace Driftwood {

class TutorialStateModel final : public Implements<ITutorialStateModel> {
public:
    bool IsOverriding() const override { return _isOverriding; }
    void SetOverriding() override { _isOverriding = true; }
    void UnsetOverriding() override { _isOverriding = false; }

private:
    bool _isOverriding = false;
};

} // namespace Driftwood
