/*
 * Polls the back key once per tick and publishes a press before it asks the system to move the
 * application to the background.
 */
#include "foundation/input/BackButtonService.h"

#include "platform/Engine.h"
#include "platform/device/ISystem.h"
#include "platform/input/Input.h"

namespace Driftwood {

void BackButtonService::Tick() {
    if (!Engine::Current().Pointer().BackPressedThisFrame()) return;
    _onBackButtonPressed.Publish();
    MoveTaskToBackground();
}

void BackButtonService::MoveTaskToBackground() {
    Engine::Current().System().MoveToBackground();
}

} // namespace Driftwood
