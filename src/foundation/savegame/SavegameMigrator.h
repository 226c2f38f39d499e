#pragma once

#include "foundation/logging/ILogger.h"
#include "foundation/savegame/ISavegameMigration.h"
#include "platform/di/Container.h"

namespace Driftwood {

class ISavegameMigrator {
public:
    virtual ~ISavegameMigrator() = default;

    /// Brings the tree to the current version, or throws. One of a later version stays as it is.
    virtual void Migrate(Json& savegame) = 0;
};

class SavegameMigrator final : public Implements<ISavegameMigrator> {
public:
    SavegameMigrator(const All<ISavegameMigration>& migrations, ILogger& logger);

    void Migrate(Json& savegame) override;

private:
    /// By version.
    std::vector<ISavegameMigration*> _migrations;
    ILogger& _logger;
};

} // namespace Driftwood
