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
    RunGuarded([this] { _onBeforeSave.Publish(); });
    TryWrite(_logger, "Error saving settings", [this] { _playerPrefsManager.Save(); });
    const std::string text = GetSavegameJsonString();
    const bool saved = TryWrite(_logger, "Error saving Savegame", [&] { _savegameStorage.Save(text); });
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
    const std::optional<Loaded> main = TryLoad(_savegameStorage);
    if (main && !main->Gaps.Any()) return main->Savegame;

    const std::optional<Loaded> backup = TryLoad(_savegameBackupStorage);
    if (backup && (!main || backup->Gaps.AreSmallerThan(main->Gaps))) return backup->Savegame;
    return main ? main->Savegame : _savegameFactory.Create();
}

std::optional<SavegameService::Loaded> SavegameService::TryLoad(SavegameStorage& storage) {
    if (!storage.SavegameExists()) return std::nullopt;
    std::optional<Loaded> loaded = TryLoad([&storage] { return storage.Load(); });
    if (!loaded || loaded->Gaps.Any()) storage.MarkDamaged();
    return loaded;
}

std::optional<SavegameService::Loaded> SavegameService::TryLoad(const std::function<std::string()>& readText) {
    const char* failure = "Error parsing Savegame";
    try {
        Json json = ParseJson(readText());
        if (!json.is_object()) throw std::runtime_error("expected an object");

        failure = "Error migrating Savegame";
        _migrator.Migrate(json);

        failure = "Error deserializing Savegame";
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
