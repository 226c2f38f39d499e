#pragma once

#include "platform/core/Json.h"

namespace Driftwood {

/// One step from a savegame version to the next.
class ISavegameMigration {
public:
    virtual ~ISavegameMigration() = default;

    /// The version that the step leads to.
    virtual int Version() const = 0;
    /// Changes the root object in place. Throws if it is not what the version before wrote.
    virtual void Migrate(Json& savegame) const = 0;
};

} // namespace Driftwood
