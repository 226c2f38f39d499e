/*
 * Exposes the engine's time scale as an editable number. Nothing is stored here, as both lambdas
 * go straight to the engine.
 */
#pragma once

#include "devtools/cheats/CheatContainer.h"
#include "platform/Engine.h"

#include <algorithm>

namespace Driftwood {

class TimeCheatContainer final : public CheatContainer {
public:
    static constexpr const char* KCategoryName = "Time";

    TimeCheatContainer() : CheatContainer(KCategoryName) {
        const auto get = [] { return Engine::Current().TimeScale(); };
        // Negative input is raised to zero, so -1 becomes 0. There is no upper limit.
        const auto set = [](float scale) { Engine::Current().SetTimeScale(std::max(scale, 0.0f)); };
        AddProperty(DebugOption::Decimal("TimeScale", get, set));
    }
};

} // namespace Driftwood
