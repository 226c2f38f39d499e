/*
 * Brings an older savegame tree up to date in place, by running in ascending order the migrations
 * above the version stored in it.
 */
#include "foundation/savegame/SavegameMigrator.h"

#include "foundation/savegame/JObjectExtensions.h"
#include "foundation/savegame/SavegameConstants.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <span>

namespace Driftwood {

SavegameMigrator::SavegameMigrator(const All<ISavegameMigration>& migrations, ILogger& logger)
    : _migrations(migrations), _logger(logger) {
    // The binary search in Migrate needs this order.
    std::ranges::sort(_migrations, {}, &ISavegameMigration::Version);
}

void SavegameMigrator::Migrate(Json& savegame) {
    using SavegameConstants::SavegameVersion;
    const int version = JObjectExtensions::GetValue<int>(savegame, "Version");
    const std::span due{std::ranges::upper_bound(_migrations, version, {}, &ISavegameMigration::Version),
                        _migrations.end()};
    // Counts on one migration for each version: from 3 to 6 with only 5 and 6 due, 3 + 2 falls
    // short of 6.
    if (version + std::ssize(due) < SavegameVersion)
        _logger.Error("Missing savegame migration",
                      fmt::format("Migrating from version {} to version {}", version, SavegameVersion));
    for (const ISavegameMigration* migration : due) {
        // Set first, so a migration already finds its own number in the tree.
        savegame["Version"] = migration->Version();
        migration->Migrate(savegame);
    }
}

} // namespace Driftwood
