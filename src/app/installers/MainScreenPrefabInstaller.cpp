#include "app/installers/Installers.h"

#include "app/BindingExtensions.h"

namespace Driftwood {

void MainScreenPrefabInstaller::InstallBindings([[maybe_unused]] Container& container) {
    // clang-format off
    // clang-format on
}

} // namespace Driftwood
