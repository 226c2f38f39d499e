/*
 * Builds the savegame of a new game. SavegameFactory joins a fresh GUID and the current version
 * number with the sections and the metadata that two further factories supply, so the result
 * starts at the version that migrations lead to. The factories store references, so whatever is
 * passed to their constructors must outlive them.
 */
#pragma once

#include "foundation/savegame/Savegame.h"
#include "foundation/savegame/SavegameConstants.h"
#include "foundation/time/ITimeProvider.h"
#include "platform/core/RandomSource.h"
#include "platform/di/Implements.h"

namespace Driftwood {

/// The sections of a new game. They depend on the game's configuration, so the application supplies this.
class ISavegameDataFactory {
public:
    virtual ~ISavegameDataFactory() = default;

    virtual SavegameData Create() const = 0;
};

class ISavegameMetadataFactory {
public:
    virtual ~ISavegameMetadataFactory() = default;

    virtual SavegameMetadata Create() const = 0;
};

class ISavegameFactory {
public:
    virtual ~ISavegameFactory() = default;

    /// A new game with an id of its own.
    virtual Savegame Create() const = 0;
};

class SavegameMetadataFactory final : public Implements<ISavegameMetadataFactory> {
public:
    explicit SavegameMetadataFactory(const ITimeProvider& timeProvider) : _timeProvider(timeProvider) {}

    SavegameMetadata Create() const override {
        // The clock is read twice, so the two dates may differ slightly. TotalPlayTime keeps its
        // default.
        return {.CreatedUtc = _timeProvider.UtcNow(), .UpdatedUtc = _timeProvider.UtcNow()};
    }

private:
    const ITimeProvider& _timeProvider;
};

class SavegameFactory final : public Implements<ISavegameFactory> {
public:
    SavegameFactory(const ISavegameDataFactory& dataFactory, const ISavegameMetadataFactory& metadataFactory)
        : _dataFactory(dataFactory), _metadataFactory(metadataFactory) {}

    Savegame Create() const override {
        // Filled by position: the order must stay that of Savegame's fields.
        return {Random().Guid(), SavegameConstants::SavegameVersion, _dataFactory.Create(), _metadataFactory.Create()};
    }

private:
    const ISavegameDataFactory& _dataFactory;
    const ISavegameMetadataFactory& _metadataFactory;
};

} // namespace Driftwood
