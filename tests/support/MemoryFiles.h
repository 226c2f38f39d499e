#pragma once

#include "platform/storage/IFiles.h"

#include <functional>
#include <map>
#include <stdexcept>

namespace Driftwood {

/// A data folder in memory.
class MemoryFiles final : public IFiles {
public:
    bool Exists(const std::string& name) const override { return Contents.contains(name); }

    std::vector<std::string> Names() const override {
        if (FailsListing) throw std::runtime_error("cannot list the folder");
        std::vector<std::string> names;
        for (const auto& [name, text] : Contents) names.push_back(name);
        return names;
    }

    std::string Read(const std::string& name) const override {
        if (!Contents.contains(name) || (FailsReading && FailsReading(name)))
            throw std::runtime_error("cannot read " + name);
        return Contents.at(name);
    }

    void Write(const std::string& name, std::string_view text) override {
        if (MayChange(name)) Contents[name] = text;
    }

    void Append(const std::string& name, std::string_view text) override {
        if (MayChange(name)) Contents[name] += text;
    }

    void Rename(const std::string& from, const std::string& to) override {
        if (!MayChange(from) || !MayChange(to)) return;
        Contents[to] = Contents.at(from);
        Contents.erase(from);
    }

    void Remove(const std::string& name) override {
        if (MayChange(name)) Contents.erase(name);
    }

    std::map<std::string, std::string> Contents;
    /// Asked before each operation on a file: true makes it throw.
    std::function<bool(const std::string& name)> FailsReading;
    std::function<bool(const std::string& name)> FailsWriting;
    /// As a folder that may be written but not read.
    bool FailsListing = false;
    /// Changes are silently lost, as if the process had been killed.
    bool Frozen = false;

private:
    bool MayChange(const std::string& name) const {
        if (FailsWriting && FailsWriting(name)) throw std::runtime_error("cannot write " + name);
        return !Frozen;
    }
};

} // namespace Driftwood
