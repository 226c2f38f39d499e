#pragma once

#include "platform/core/Json.h"

/// Strict operations on a savegame's JSON tree: whatever is missing, doubled or of the wrong kind throws.
namespace Driftwood::JObjectExtensions {

/// For bool, int, float, double and std::string. An int must be whole and in range; a float stops at its limits.
template <class T>
T ToValue(const Json& token);

// clang-format off
template <> bool ToValue(const Json& token);
template <> int ToValue(const Json& token);
template <> float ToValue(const Json& token);
template <> double ToValue(const Json& token);
template <> std::string ToValue(const Json& token);
// clang-format on

Json& GetProperty(Json& token, const std::string& property);
/// Adding to `token` or removing from it invalidates the result.
Json& GetJObject(Json& token, const std::string& property);

template <class T>
T GetValue(Json& token, const std::string& property) {
    return ToValue<T>(GetProperty(token, property));
}

void AddProperty(Json& parentObject, const std::string& propertyName, Json value);
/// An absent property is no error.
void RemoveProperty(Json& parentObject, const std::string& propertyName);
void RenameProperty(Json& parentObject, const std::string& oldName, const std::string& newName);

} // namespace Driftwood::JObjectExtensions
