/*
 * Keeps named files in one folder through POSIX descriptors and turns failed calls into
 * exceptions. Building a DataFolder creates, opens and locks the folder, then tries out a write;
 * the open descriptor holds the lock and later syncs the folder after a rename or removal.
 * Replacing a file goes through a synced temporary one, while appending writes straight to the
 * file without a sync.
 */
#include "platform/storage/DataFolder.h"

#include <array>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

namespace Driftwood {
namespace {

[[noreturn]] void Fail(const std::string& action, const std::string& path) {
    // Read first, because building the message may change errno.
    const int reason = errno;
    throw std::system_error(reason, std::generic_category(), "cannot " + action + " " + path);
}

std::string CreatedFolder(std::string path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) throw std::system_error(error, "cannot create the data folder " + path);
    return path;
}

} // namespace

// O_CLOEXEC keeps the descriptor, and the lock that may hang on it, from programs started with
// exec. If opening fails, the destructor doesn't run, so it has no bad number to close.
DataFolder::Descriptor::Descriptor(std::string path, int flags)
    : _path(std::move(path)), _number(open(_path.c_str(), flags | O_CLOEXEC, 0600)) {
    if (_number < 0) Fail("open", _path);
}

DataFolder::Descriptor::~Descriptor() {
    close(_number);
}

std::string DataFolder::Descriptor::ReadAll() const {
    std::string text;
    std::array<char, 16384> chunk;
    while (const ssize_t count = read(_number, chunk.data(), chunk.size())) {
        if (count > 0)
            text.append(chunk.data(), static_cast<size_t>(count));
        else if (errno != EINTR)
            Fail("read", _path);
    }
    return text;
}

void DataFolder::Descriptor::WriteAll(std::string_view text) const {
    // One call may take only part: if 4 of 10 bytes go out, the next round offers the other 6.
    while (!text.empty()) {
        const ssize_t count = write(_number, text.data(), text.size());
        if (count >= 0)
            text.remove_prefix(static_cast<size_t>(count));
        else if (errno != EINTR)
            Fail("write", _path);
    }
}

void DataFolder::Descriptor::Sync() const {
    if (fsync(_number) != 0) Fail("sync", _path);
}

bool DataFolder::Descriptor::TryLock() const {
    return flock(_number, LOCK_EX | LOCK_NB) == 0;
}

std::string ReadTextFile(const std::string& path) {
    return DataFolder::Descriptor{path, O_RDONLY}.ReadAll();
}

DataFolder::DataFolder(std::string path)
    : _path(CreatedFolder(std::move(path))), _folder(_path, O_RDONLY | O_DIRECTORY) {
    if (!_folder.TryLock()) throw std::runtime_error("another copy of the game is using " + _path);
    // Permissions don't tell about read-only or special file systems; only trying does.
    const std::string probe = PathOf("probe.tmp");
    Descriptor{probe, O_WRONLY | O_CREAT}.WriteAll({});
    unlink(probe.c_str());
}

bool DataFolder::Exists(const std::string& name) const {
    // Only "no such file" counts as absent; a file that can't be looked at, say for lack of
    // permission, exists.
    return access(PathOf(name).c_str(), F_OK) == 0 || errno != ENOENT;
}

std::vector<std::string> DataFolder::Names() const {
    std::vector<std::string> names;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator{_path})
        names.push_back(entry.path().filename());
    return names;
}

std::string DataFolder::Read(const std::string& name) const {
    return ReadTextFile(PathOf(name));
}

void DataFolder::Write(const std::string& name, std::string_view text) {
    const std::string temporary = name + ".tmp";
    try {
        {
            const Descriptor file{PathOf(temporary), O_WRONLY | O_CREAT | O_TRUNC};
            file.WriteAll(text);
            // Comes before the rename, or a crash could leave the final name on a file whose text
            // hasn't reached the disk.
            file.Sync();
        }
        Rename(temporary, name);
    } catch (...) {
        // Plain unlink, since Remove could throw and replace the error under way. If only the
        // folder's sync failed, the temporary name is gone already and this does nothing.
        unlink(PathOf(temporary).c_str());
        throw;
    }
}

void DataFolder::Append(const std::string& name, std::string_view text) {
    Descriptor{PathOf(name), O_WRONLY | O_CREAT | O_APPEND}.WriteAll(text);
}

void DataFolder::Rename(const std::string& from, const std::string& to) {
    if (rename(PathOf(from).c_str(), PathOf(to).c_str()) != 0) Fail("replace", PathOf(to));
    _folder.Sync();
}

void DataFolder::Remove(const std::string& name) {
    if (unlink(PathOf(name).c_str()) != 0 && errno != ENOENT) Fail("remove", PathOf(name));
    _folder.Sync();
}

} // namespace Driftwood
