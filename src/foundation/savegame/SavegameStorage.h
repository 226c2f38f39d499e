#pragma once

#include "foundation/logging/ILogger.h"
#include "platform/storage/IFiles.h"

#include <functional>
#include <vector>

namespace Driftwood {

/// One savegame file. An operation that fails throws.
class ISavegameStorage {
public:
    virtual ~ISavegameStorage() = default;

    virtual bool SavegameExists() const = 0;
    /// However it ends, the file holds the old text or the new one, or the old one has been set aside. Only an old
    /// text that can't be set aside in any way is written over, since a file that is never written again would
    /// leave the game to the other file alone.
    virtual void Save(const std::string& savegameString) = 0;
    virtual std::string Load() const = 0;
};

class SavegameStorage final : public ISavegameStorage {
public:
    SavegameStorage(IFiles& files, std::string savegamePath, ILogger& logger)
        : _files(files), _savegamePath(std::move(savegamePath)), _logger(logger) {}

    bool SavegameExists() const override { return _files.Exists(_savegamePath); }
    void Save(const std::string& savegameString) override;
    std::string Load() const override { return _files.Read(_savegamePath); }

    /// The next save first moves the file to "<name>.damaged-<number>", where a person may still rescue it, or copies
    /// it there if it won't move. The numbers count up from the oldest copy, and only the newest few copies are kept.
    void MarkDamaged() { _damaged = true; }

private:
    /// Whether the old text is kept in a copy. Logs one error for whatever failed on the way.
    bool SetAside();
    /// Removes the oldest of these copies and numbers the rest from 1; returns the number for the next copy. Notes why
    /// each step that fails does.
    int MakeRoomForACopy(const std::vector<int>& numbers, std::vector<std::string>& failures);
    /// Of the copies in the folder, oldest first.
    std::vector<int> CopyNumbers() const;
    /// Whether that copy holds the file's text.
    bool HoldsTheFile(int number) const;
    std::string CopyName(int number) const;

    IFiles& _files;
    std::string _savegamePath;
    ILogger& _logger;
    bool _damaged = false;
};

/// Runs the write; if it throws, logs the failure with the reason and returns false.
bool TryWrite(ILogger& logger, const char* failure, const std::function<void()>& write);

} // namespace Driftwood
