/*
 * Walks a parsed JSON document and turns its values into typed ones, throwing a message with the
 * place of the first value that doesn't fit. Open and OpenFile end in Parse, which makes one
 * Document; the readers reached from it share that Document and point at values inside its Root.
 * As<T>() picks a ReadInto overload, and the compound ones call Get and As again, so a failure is
 * reported by the innermost reader.
 */
#include "platform/assets/ConfigReader.h"

#include "platform/Engine.h"
#include "platform/assets/Assets.h"
#include "platform/storage/DataFolder.h"

#include <climits>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Driftwood {
namespace {

/// Searched for only when something is wrong, so that reading good files builds no strings.
std::optional<std::string> PathTo(const Json& target, const Json& from) {
    // Compares addresses, not contents, since equal values can stand in many places. This works
    // only because readers point into the document itself and never at a copy.
    if (&target == &from) return "";
    if (!from.is_structured()) return std::nullopt;
    // For an array, items() gives the index as the key, so the second number of a sprite's size
    // comes out as ".sprites.hero.size[1]".
    for (const auto& [key, child] : from.items())
        if (const auto rest = PathTo(target, child)) return (from.is_array() ? "[" + key + "]" : "." + key) + *rest;
    return std::nullopt;
}

} // namespace

// Root must not change once a reader points into it, which is why readers hold the document as
// const.
struct ConfigReader::Document {
    std::string Source;
    Json Root;
};

ConfigReader::ConfigReader(std::shared_ptr<const Document> document, const Json& value)
    : _document(std::move(document)), _value(&value) {}

ConfigReader ConfigReader::Open(std::string_view name) {
    return OpenFile(Engine::Current().Content().PathOf(fmt::format("config/{}.json", name)));
}

ConfigReader ConfigReader::OpenFile(const std::string& path) {
    return Parse(path, ReadTextFile(path));
}

ConfigReader ConfigReader::Parse(std::string source, std::string_view text) {
    const auto document = std::make_shared<Document>();
    document->Source = std::move(source);
    try {
        document->Root = ParseJson(text);
    } catch (const std::exception& error) {
        // No reader exists yet, so Fail can't be used and the source is put in front by hand.
        throw std::runtime_error(fmt::format("{}: expected JSON: {}", document->Source, error.what()));
    }
    return {document, document->Root};
}

void ConfigReader::Fail(std::string_view problem) const {
    const std::string path = PathTo(*_value, _document->Root).value_or("");
    // The path is empty for the root itself, and the message then names only the source.
    if (path.empty()) throw std::runtime_error(fmt::format("{}: {}", _document->Source, problem));
    // Drops the point in front of a field name, while a path that starts with an index, such as
    // "[2].x", stays whole.
    throw std::runtime_error(fmt::format("{}: {}: {}", _document->Source, path.substr(path[0] == '.'), problem));
}

bool ConfigReader::IsObject() const {
    return _value->is_object();
}

bool ConfigReader::Has(std::string_view field) const {
    if (!_value->is_object()) Fail("expected an object");
    // A field that holds null counts as present, so Get with a fallback still tries to read it and
    // fails.
    return _value->contains(field);
}

ConfigReader ConfigReader::operator[](std::string_view field) const {
    if (!Has(field)) Fail(fmt::format("expected the field {}", field));
    return {_document, *_value->find(field)};
}

std::vector<ConfigReader> ConfigReader::Items() const {
    if (!_value->is_array()) Fail("expected a list");
    std::vector<ConfigReader> items;
    // Each reader takes its own share of the document, so the list may outlive the reader it came
    // from.
    for (const Json& item : *_value) items.push_back({_document, item});
    return items;
}

std::vector<std::pair<std::string, ConfigReader>> ConfigReader::Members() const {
    if (!_value->is_object()) Fail("expected an object");
    std::vector<std::pair<std::string, ConfigReader>> members;
    for (const auto& [key, value] : _value->items()) members.emplace_back(key, ConfigReader{_document, value});
    return members;
}

int ConfigReader::InRange(int min, int max) const {
    if (!_value->is_number_integer()) Fail("expected a whole number");
    // Compared as a double, which holds every int exactly, so a number too large for an int is
    // refused instead of wrapping into the range.
    const auto number = _value->get<double>();
    if (number < min || number > max) Fail(fmt::format("expected a whole number from {} to {}", min, max));
    return static_cast<int>(number);
}

void ConfigReader::ReadInto(bool& value) const {
    if (!_value->is_boolean()) Fail("expected true or false");
    value = _value->get<bool>();
}

void ConfigReader::ReadInto(int& value) const {
    // The full range still matters: 3000000000 is a whole number but doesn't fit, so it fails
    // here.
    value = InRange(INT_MIN, INT_MAX);
}

void ConfigReader::ReadInto(float& value) const {
    value = static_cast<float>(As<double>());
}

void ConfigReader::ReadInto(double& value) const {
    if (!_value->is_number()) Fail("expected a number");
    value = _value->get<double>();
}

void ConfigReader::ReadInto(std::string& value) const {
    if (!_value->is_string()) Fail("expected a string");
    value = _value->get<std::string>();
}

void ConfigReader::ReadInto(Vec2& value) const {
    value = {Get<float>("x"), Get<float>("y")};
}

void ConfigReader::ReadInto(Vec3& value) const {
    value = {Get<float>("x"), Get<float>("y"), Get<float>("z")};
}

void ConfigReader::ReadInto(Vec2Int& value) const {
    value = {Get<int>("x"), Get<int>("y")};
}

void ConfigReader::ReadInto(Color& value) const {
    const auto color = Color::Parse(As<std::string>());
    if (!color) Fail("expected a colour as #RRGGBB or #RRGGBBAA");
    value = *color;
}

void ConfigReader::ReadInto(Sprite& value) const {
    // Needs a current engine with its content loaded. FindSprite is used rather than the Sprite
    // constructor, because its empty result lets Fail name the file and field.
    value = Engine::Current().Content().FindSprite(As<std::string>());
    if (!value) Fail("expected the name of a sprite of the atlas");
}

} // namespace Driftwood
