#include "app/installers/Installers.h"

#include "app/BindingExtensions.h"
#include "foundation/audio/AudioPlayer.h"
#include "foundation/dialogs/DialogsView.h"
#include "foundation/input/RaycastBlockerView.h"
#include "foundation/motion/ShineAnimation.h"
#include "foundation/toaster/ToasterMessageView.h"
#include "levelflow/settings/SettingsPanelView.h"
#include "services/sdk/AdjustView.h"

namespace Driftwood {

void RootPrefabInstaller::InstallBindings(Container& container) {
    BindInterfacesAsSingleTo<AudioPlayer>(container);
    BindPrefab<AdjustView>(container);
    BindPrefab<RaycastBlockerView>(container);
    BindPrefab<ShineAnimation>(container);

    BindViewPool<SettingsPanelView>(container);
    BindViewPool<ToasterMessageView>(container);
    BindViewPool<DialogsView>(container);
}

} // namespace Driftwood
