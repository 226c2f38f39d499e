#pragma once

#include "foundation/providers/IPlatformProvider.h"
#include "foundation/savegame/Savegame.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class ISavegameJsonConverter {
public:
    virtual ~ISavegameJsonConverter() = default;

    virtual std::string Serialize(const Savegame& savegame) const = 0;
    /// Unknown keys are ignored and absent ones leave their defaults. A value of the wrong kind throws.
    virtual Savegame Deserialize(const std::string& savegameJsonString) const = 0;
};

/// The file format. The text is compact, but indented in the editor.
class SavegameJsonConverter final : public Implements<ISavegameJsonConverter> {
public:
    explicit SavegameJsonConverter(const IPlatformProvider& platformProvider)
        : _indented(platformProvider.IsEditor()) {}

    std::string Serialize(const Savegame& savegame) const override;
    Savegame Deserialize(const std::string& savegameJsonString) const override;

private:
    bool _indented;
};

} // namespace Driftwood
