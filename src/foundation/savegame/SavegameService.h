#pragma once

#include "foundation/savegame/ISavegameService.h"
#include "foundation/savegame/SavegameFactory.h"
#include "foundation/savegame/SavegameGaps.h"
#include "foundation/savegame/SavegameJsonConverter.h"
#include "foundation/savegame/SavegameMigrator.h"
#include "foundation/savegame/SavegameStorage.h"
#include "foundation/settings/IPlayerPrefsManager.h"

#include <list>

namespace Driftwood {

/// Loads when it is constructed: the main file, else the backup, else a new game; of two whole files, the one saved
/// last. Loading writes nothing.
class SavegameService final : public Implements<ISavegameService, IDisposable> {
public:
    SavegameService(const ISavegameFactory& savegameFactory, const ISavegameJsonConverter& jsonConverter,
                    ISavegameMigrator& migrator, IPlayerPrefsManager& playerPrefsManager, ILogger& logger);

    void Dispose() override { Save(); }

    Driftwood::Savegame& Savegame() override { return _savegames.back(); }
    const Stream<>& OnBeforeSave() const override { return _onBeforeSave; }
    bool Save() override;
    bool Overwrite(const std::string& savegameString) override;
    std::string GetSavegameJsonString() const override { return _jsonConverter.Serialize(_savegames.back()); }

private:
    struct Loaded {
        /// With its gaps filled.
        Driftwood::Savegame Savegame;
        SavegameGaps Gaps;
    };

    Driftwood::Savegame LoadOrCreate();
    static bool IsBetter(const Loaded& backup, const Loaded& main);
    std::optional<Loaded> TryLoad(SavegameStorage& storage);
    std::optional<Loaded> TryLoad(const std::function<std::string()>& readText);

    const ISavegameFactory& _savegameFactory;
    const ISavegameJsonConverter& _jsonConverter;
    ISavegameMigrator& _migrator;
    IPlayerPrefsManager& _playerPrefsManager;
    ILogger& _logger;
    SavegameStorage _savegameStorage;
    SavegameStorage _savegameBackupStorage;
    Subject<> _onBeforeSave;
    /// The last is the current one. Those it replaced stay, because models may still refer to their sections.
    std::list<Driftwood::Savegame> _savegames;
};

} // namespace Driftwood
