#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/storage/IFiles.h"

#include <variant>

namespace Driftwood {

/// The installation's key-value store, settings.json. A file or an entry that makes no sense counts as missing.
class StoredSettings {
public:
    explicit StoredSettings(IFiles& files);

    int GetInt(const std::string& key, int fallback) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
    void DeleteAll();

    /// Writes the file if anything has changed. Throws if it can't.
    void Save();

private:
    using Value = std::variant<int, std::string>;

    void Set(const std::string& key, Value value);

    IFiles& _files;
    OrderedMap<std::string, Value> _values;
    bool _changed = false;
};

} // namespace Driftwood
