/*
 * Loads the settings into memory once, answers lookups from there and writes them back as a whole.
 * Set and DeleteAll only change the map and raise a flag; nothing reaches the disk until Save,
 * which does nothing while the flag is down.
 */
#include "platform/storage/StoredSettings.h"

#include "platform/core/Json.h"

#include <nlohmann/json.hpp>

namespace Driftwood {
namespace {

constexpr const char* KFileName = "settings.json";

Json ReadOrEmpty(const IFiles& files) {
    try {
        Json json = ParseJson(files.Read(KFileName));
        return json.is_object() ? json : Json::object();
    } catch (const std::exception&) {
        return Json::object();
    }
}

} // namespace

StoredSettings::StoredSettings(IFiles& files) : _files(files) {
    const Json json = ReadOrEmpty(files);
    for (const auto& [key, value] : json.items()) {
        // Other kinds of value, such as true or 1.5, aren't kept, so the next save that writes
        // leaves them out.
        if (value.is_number_integer()) _values[key] = value.get<int>();
        if (value.is_string()) _values[key] = value.get<std::string>();
    }
}

int StoredSettings::GetInt(const std::string& key, int fallback) const {
    // Null for a missing key and for a string alike, so both give the fallback.
    const int* value = std::get_if<int>(_values.Find(key));
    return value ? *value : fallback;
}

std::string StoredSettings::GetString(const std::string& key, const std::string& fallback) const {
    const std::string* value = std::get_if<std::string>(_values.Find(key));
    return value ? *value : fallback;
}

void StoredSettings::Set(const std::string& key, Value value) {
    if (const Value* old = _values.Find(key); old && *old == value) return;
    _values[key] = std::move(value);
    _changed = true;
}

void StoredSettings::DeleteAll() {
    _values.Clear();
    _changed = true;
}

void StoredSettings::Save() {
    if (!_changed) return;
    Json json = Json::object();
    for (const auto& [key, value] : _values) std::visit([&](const auto& held) { json[key] = held; }, value);
    _files.Write(KFileName, JsonText(json, 2));
    // Lowered only after the write, so that a failed save can be tried again.
    _changed = false;
}

} // namespace Driftwood
