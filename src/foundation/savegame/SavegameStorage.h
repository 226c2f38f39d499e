#pragma once

#include "platform/storage/IFiles.h"

namespace Driftwood {

/// One savegame file. An operation that fails throws.
class ISavegameStorage {
public:
    virtual ~ISavegameStorage() = default;

    virtual bool SavegameExists() const = 0;
    /// However it ends, no text is lost: the file holds the old one or the new one, or has been set aside.
    virtual void Save(const std::string& savegameString) = 0;
    virtual std::string Load() const = 0;
};

class SavegameStorage final : public ISavegameStorage {
public:
    SavegameStorage(IFiles& files, std::string savegamePath) : _files(files), _savegamePath(std::move(savegamePath)) {}

    bool SavegameExists() const override { return _files.Exists(_savegamePath); }
    void Save(const std::string& savegameString) override;
    std::string Load() const override { return _files.Read(_savegamePath); }

    /// The next save first moves the file to "<name>.damaged-<number>", where a person may still rescue it.
    void MarkDamaged() { _damaged = true; }

private:
    void SetAside();

    IFiles& _files;
    std::string _savegamePath;
    bool _damaged = false;
};

} // namespace Driftwood
