/*
 * Loads the catalogue of levels and looks them up by number. Each entry becomes a level in the
 * order of the list, and its position gives its number.
 */
#include "gameplay/level/LevelsConfig.h"

#include "platform/assets/ConfigReader.h"
#include "platform/core/Errors.h"

namespace Driftwood {

LevelConfigConfig::LevelConfigConfig(const ConfigReader& reader) : _levelId(reader.Get<std::string>("_levelId")) {
    if (_levelId.empty()) reader["_levelId"].Fail("expected an id that is not empty");
    // The id is read before the data so that an error in the data can name the level it belongs
    // to.
    try {
        _data = reader.Get<LevelData>("_data");
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(std::string{error.what()} + " (level " + _levelId + ")");
    }
}

LevelsConfig::LevelsConfig(const ConfigReader& reader) : _version(reader.Get<std::string>("_version")) {
    for (const ConfigReader& entry : reader["_levels"].Items()) {
        const std::string& id = _levels.emplace_back(entry).LevelId();
        // The level is already in the list, so LevelCount() is its own number: 1 for the first
        // entry.
        if (!_levelIdToLevelNumber.TryAdd(id, LevelCount())) entry["_levelId"].Fail("another level has the id " + id);
    }
    if (_levels.empty()) reader["_levels"].Fail("expected at least one level");
}

const ILevelConfig& LevelsConfig::GetLevelData(int levelNumber) const {
    // Guards the index below, which is one less than the number.
    if (levelNumber < 1 || levelNumber > LevelCount()) throw ArgumentOutOfRange("levelNumber", levelNumber);
    return _levels[levelNumber - 1];
}

} // namespace Driftwood
