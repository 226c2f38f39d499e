#pragma once

#include "foundation/savegame/ISavegameService.h"
#include "foundation/time/ICountdownTimer.h"
#include "foundation/time/IDispatcher.h"
#include "platform/di/Implements.h"

namespace Driftwood {

/// Saves at start-up, every minute, on going to the background and at the end.
class SavegameSaveScheduler final : public Implements<IInitializable> {
public:
    static constexpr double SaveIntervalInSeconds = 60;

    SavegameSaveScheduler(ISavegameService& savegameService, IDispatcher& dispatcher,
                          ICountdownTimerFactory& timerFactory, IDisposer& disposer);

    void Initialize() override;

private:
    void RestartTimer() { _saveTimer->StartFromNow(SaveIntervalInSeconds); }

    ISavegameService& _savegameService;
    IDispatcher& _dispatcher;
    IDisposer& _disposer;
    std::unique_ptr<ICountdownTimer> _saveTimer;
};

} // namespace Driftwood
