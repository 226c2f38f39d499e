/*
 * Reads a list of named savegame texts from a config once, at construction, and hands it out
 * through an interface without copying it.
 */
#pragma once

#include "platform/assets/ConfigReader.h"
#include "platform/di/Implements.h"

namespace Driftwood {

struct DebugSavegameData {
    static DebugSavegameData Read(const ConfigReader& reader) {
        // The braces fill the members in the order of their declaration. Both are strings, so
        // swapping the members would still compile but would exchange name and savegame.
        return {reader.Get<std::string>("_name"), reader.Get<std::string>("_savegame")};
    }

    std::string Name;
    /// The text of a savegame file. It is not looked at until it is loaded.
    std::string Savegame;
};

class IDebugSavegameConfig {
public:
    virtual ~IDebugSavegameConfig() = default;

    // Returns the config's own list. The savegame panel keeps references to its entries in click
    // handlers, so the list must not change while that panel is in use.
    virtual const std::vector<DebugSavegameData>& Savegames() const = 0;
};

class DebugSavegameConfig final : public Implements<IDebugSavegameConfig> {
public:
    explicit DebugSavegameConfig(const ConfigReader& reader)
        : _savegames(reader.Get<std::vector<DebugSavegameData>>("_savegames")) {}

    const std::vector<DebugSavegameData>& Savegames() const override { return _savegames; }

private:
    std::vector<DebugSavegameData> _savegames;
};

} // namespace Driftwood
