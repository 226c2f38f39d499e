/*
 * Reads and edits a savegame's JSON tree in place, and throws as soon as the tree is not as
 * expected. Typed reads go through ToValue, where int and float both start from the double.
 */
#include "foundation/savegame/JObjectExtensions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace Driftwood::JObjectExtensions {

template <>
bool ToValue(const Json& token) {
    return token.get<bool>();
}

template <>
double ToValue(const Json& token) {
    return token.get<double>();
}

template <>
int ToValue(const Json& token) {
    using Limits = std::numeric_limits<int>;
    // Read as a double, 3.0 passes as 3, while 3.5 and 2147483648 reach the check and are refused.
    // A double holds each 32-bit integer exactly.
    const double value = ToValue<double>(token);
    if (value != std::trunc(value) || value < Limits::min() || value > Limits::max())
        throw std::runtime_error(JsonText(token) + " is no 32-bit integer");
    return static_cast<int>(value);
}

template <>
float ToValue(const Json& token) {
    // Casting a double beyond float's range is undefined, so it is clamped first: 1e39 becomes
    // about 3.4e38.
    constexpr double KLargest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(ToValue<double>(token), -KLargest, KLargest));
}

template <>
std::string ToValue(const Json& token) {
    return token.get<std::string>();
}

Json& GetProperty(Json& token, const std::string& property) {
    // Indexing an absent key would insert a null, so absence has to be ruled out first.
    if (!token.contains(property)) throw std::runtime_error(property + " is missing");
    return token[property];
}

Json& GetJObject(Json& token, const std::string& property) {
    Json& child = GetProperty(token, property);
    if (!child.is_object()) throw std::runtime_error(property + " is no object");
    return child;
}

void AddProperty(Json& parentObject, const std::string& propertyName, Json value) {
    if (parentObject.contains(propertyName)) throw std::runtime_error(propertyName + " exists already");
    parentObject[propertyName] = std::move(value);
}

void RemoveProperty(Json& parentObject, const std::string& propertyName) {
    parentObject.erase(propertyName);
}

void RenameProperty(Json& parentObject, const std::string& oldName, const std::string& newName) {
    // A copy, because removing the old key destroys the value that a reference would name.
    Json value = GetJObject(parentObject, oldName);
    RemoveProperty(parentObject, oldName);
    AddProperty(parentObject, newName, std::move(value));
}

} // namespace Driftwood::JObjectExtensions
