#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Driftwood {

/// The files of the player's data folder, by plain name. An operation that fails throws.
class IFiles {
public:
    virtual ~IFiles() = default;

    virtual bool Exists(const std::string& name) const = 0;
    /// Of everything in the folder, in no particular order.
    virtual std::vector<std::string> Names() const = 0;
    virtual std::string Read(const std::string& name) const = 0;
    /// All or nothing: however it ends, the file holds its old text or the new one. One that fails leaves nothing
    /// else behind.
    virtual void Write(const std::string& name, std::string_view text) = 0;
    /// For logs: quick, but a crash may cut the text short.
    virtual void Append(const std::string& name, std::string_view text) = 0;
    /// Replaces `to`. Works on a file that can't be read, too.
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    /// Does nothing if there is no such file.
    virtual void Remove(const std::string& name) = 0;
};

} // namespace Driftwood
