#pragma once

#include "platform/reactive/Stream.h"

#include <string>

namespace Driftwood {

struct Savegame;

/// Holds the one current savegame, from start-up to the end of the application.
class ISavegameService {
public:
    virtual ~ISavegameService() = default;

    virtual Driftwood::Savegame& Savegame() = 0;
    /// Subscribers may change the savegame: nothing has been written yet.
    virtual const Stream<>& OnBeforeSave() const = 0;
    /// Writes the stored settings, then the savegame and its backup. A failure is logged and never thrown.
    /// Returns whether the main file was written, which is the one that the next start loads.
    virtual bool Save() = 0;
    /// Makes the text the current savegame and saves it. Text that doesn't load changes nothing and gives false.
    /// The models keep the old sections, which stay in memory, until the savegame container is rebuilt.
    virtual bool Overwrite(const std::string& savegameString) = 0;
    /// What Save() would write.
    virtual std::string GetSavegameJsonString() const = 0;
};

} // namespace Driftwood
