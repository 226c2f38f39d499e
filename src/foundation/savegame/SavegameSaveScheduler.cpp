#include "foundation/savegame/SavegameSaveScheduler.h"

namespace Driftwood {

SavegameSaveScheduler::SavegameSaveScheduler(ISavegameService& savegameService, IDispatcher& dispatcher,
                                             ICountdownTimerFactory& timerFactory, IDisposer& disposer)
    : _savegameService(savegameService),
      _dispatcher(dispatcher),
      _disposer(disposer),
      _saveTimer(timerFactory.Create(TimeType::Unscaled, disposer)) {}

void SavegameSaveScheduler::Initialize() {
    _savegameService.Save();
    _dispatcher.OnApplicationPauseEnter()
        .Merge(_dispatcher.OnApplicationQuit())
        .Merge(_saveTimer->OnExpire())
        .Subscribe(_disposer, [this] {
            _savegameService.Save();
            RestartTimer();
        });
    _dispatcher.OnApplicationPauseExit().Subscribe(_disposer, [this] { RestartTimer(); });
    // The timer runs on the wall clock: setting that back an hour must not put off saving for an hour.
    _saveTimer->SecondsLeft().Subscribe(_disposer, [this](double seconds) {
        if (seconds > SaveIntervalInSeconds) RestartTimer();
    });
    _disposer.OnDisposal([this] { _savegameService.Save(); });
    RestartTimer();
}

} // namespace Driftwood
