#pragma once

#include "levelflow/screens/LoadingScreenView.h"
#include "platform/di/Implements.h"

namespace Driftwood {

/// Holds the loading scene's own screen, which stands still: the scene switcher animates a second one over it.
class LoadingScreenPresenter final : public IInitializable {
public:
    explicit LoadingScreenPresenter(LoadingScreenView&) {}

    void Initialize() override {}
};

} // namespace Driftwood
