/*
 * Holds the current savegame and moves it between memory and two files. Construction takes each
 * file through parsing, migrating, filling gaps and deserializing, and picks the better result or
 * a new game. Save turns the current savegame into one text and writes it to both files. Overwrite
 * sends a given text through the same steps and makes the result current only if nothing was
 * missing.
 */
#include "foundation/savegame/SavegameService.h"

#include <nlohmann/json.hpp>

namespace Driftwood {

SavegameService::SavegameService(const ISavegameFactory& savegameFactory, const ISavegameJsonConverter& jsonConverter,
                                 ISavegameMigrator& migrator, IPlayerPrefsManager& playerPrefsManager, ILogger& logger)
    : _savegameFactory(savegameFactory),
      _jsonConverter(jsonConverter),
      _migrator(migrator),
      _playerPrefsManager(playerPrefsManager),
      _logger(logger),
      _savegameStorage(Engine::Current().Files(), SavegameConstants::SavegameFilePath, logger),
      _savegameBackupStorage(Engine::Current().Files(), SavegameConstants::SavegameBackupPath, logger) {
    _savegames.push_back(LoadOrCreate());
    _playerPrefsManager.SetUserId(Savegame().Id);
}

bool SavegameService::Save() {
    // Published before the text is made, so what subscribers write into the savegame is still
    // saved.
    RunGuarded([this] { _onBeforeSave.Publish(); });
    TryWrite(_logger, "Error saving settings", [this] { _playerPrefsManager.Save(); });
    const std::string text = GetSavegameJsonString();
    const bool saved = TryWrite(_logger, "Error saving Savegame", [&] { _savegameStorage.Save(text); });
    // Tried even if the main file failed; the result speaks for the main file alone.
    TryWrite(_logger, "Error saving Savegame backup", [&] { _savegameBackupStorage.Save(text); });
    return saved;
}

bool SavegameService::Overwrite(const std::string& savegameString) {
    std::optional<Loaded> loaded = TryLoad([&savegameString] { return savegameString; });
    // The current savegame has no gaps, so it is the better of the two.
    if (!loaded || loaded->Gaps.Any()) {
        _logger.Error("Cannot load savegame", savegameString);
        return false;
    }
    _savegames.push_back(std::move(loaded->Savegame));
    Save();
    return true;
}

Savegame SavegameService::LoadOrCreate() {
    std::optional<Loaded> main = TryLoad(_savegameStorage);
    // Read even when the main file is fine, since the backup may be newer, and a damaged one gets
    // marked either way.
    std::optional<Loaded> backup = TryLoad(_savegameBackupStorage);
    if (backup && (!main || IsBetter(*backup, *main))) return std::move(backup->Savegame);
    return main ? std::move(main->Savegame) : _savegameFactory.Create();
}

bool SavegameService::IsBetter(const Loaded& backup, const Loaded& main) {
    if (main.Gaps.Any() || backup.Gaps.Any()) return backup.Gaps.AreSmallerThan(main.Gaps);
    // A save that could replace only one of the files leaves the other whole but older. Play time never goes back,
    // also when the clock is set back, so it tells first; the last update tells two saves of the same play apart.
    // Where neither tells, the main file counts.
    const SavegameMetadata& mainSaved = main.Savegame.Medadata;
    const SavegameMetadata& backupSaved = backup.Savegame.Medadata;
    // With 50 minutes in the main file and 55 in the backup, the backup wins whatever the dates
    // say.
    if (backupSaved.TotalPlayTime != mainSaved.TotalPlayTime)
        return backupSaved.TotalPlayTime > mainSaved.TotalPlayTime;
    // A main file without an update time keeps its place.
    return mainSaved.UpdatedUtc != DateTime{} && backupSaved.UpdatedUtc > mainSaved.UpdatedUtc;
}

std::optional<SavegameService::Loaded> SavegameService::TryLoad(SavegameStorage& storage) {
    if (!storage.SavegameExists()) return std::nullopt;
    // The read happens inside the other overload's try, so a file that can't be read is logged and
    // marked like one that can't be parsed.
    std::optional<Loaded> loaded = TryLoad([&storage] { return storage.Load(); });
    if (!loaded || loaded->Gaps.Any()) storage.MarkDamaged();
    return loaded;
}

std::optional<SavegameService::Loaded> SavegameService::TryLoad(const std::function<std::string()>& readText) {
    // Names the step under way, so the catch logs the one that threw.
    const char* failure = "Error parsing Savegame";
    try {
        Json json = ParseJson(readText());
        if (!json.is_object()) throw std::runtime_error("expected an object");

        failure = "Error migrating Savegame";
        _migrator.Migrate(json);

        failure = "Error deserializing Savegame";
        // Taken after migrating, so what a migration adds is no gap, and before filling, so the
        // result still tells what was missing.
        const SavegameGaps gaps{json};
        if (gaps.Any()) gaps.Fill(json, ParseJson(_jsonConverter.Serialize(_savegameFactory.Create())));
        Loaded loaded{_jsonConverter.Deserialize(JsonText(json)), gaps};
        if (gaps.Any()) _logger.Error("Savegame is incomplete", gaps.Describe());
        return loaded;
    } catch (const std::exception& error) {
        _logger.Error(failure, std::string{"Savegame:\n"} + error.what());
        return std::nullopt;
    }
}

} // namespace Driftwood
