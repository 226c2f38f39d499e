#pragma once

#include "platform/storage/IFiles.h"

namespace Driftwood {

/// The whole of any file; throws with the path and the reason.
std::string ReadTextFile(const std::string& path);

/// A folder on disk, locked against other copies of the game for as long as this object lives.
class DataFolder final : public IFiles {
public:
    /// Creates the folder if it is missing. Throws if it is not writable or is in use.
    explicit DataFolder(std::string path);

    bool Exists(const std::string& name) const override;
    std::vector<std::string> Names() const override;
    std::string Read(const std::string& name) const override;
    void Write(const std::string& name, std::string_view text) override;
    void Append(const std::string& name, std::string_view text) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& name) override;

    /// An open file or folder.
    class Descriptor {
    public:
        Descriptor(std::string path, int flags);
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;
        ~Descriptor();

        std::string ReadAll() const;
        void WriteAll(std::string_view text) const;
        void Sync() const;
        bool TryLock() const;

    private:
        std::string _path;
        int _number;
    };

private:
    std::string PathOf(const std::string& name) const { return _path + "/" + name; }

    std::string _path;
    Descriptor _folder;
};

} // namespace Driftwood
