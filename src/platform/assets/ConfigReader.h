#pragma once

#include "platform/assets/Sprite.h"
#include "platform/core/Color.h"
#include "platform/core/Json.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace Driftwood {

/// A value in a JSON asset, which knows where it stands.
///
/// Whatever is missing or of the wrong kind throws one line with the file, the field and what was expected.
/// As<T>() reads numbers, flags, strings, vectors ({"x", "y", "z"}), colours ("#RRGGBB[AA]"), sprites (by name),
/// lists of anything it reads, and every type with a constructor from a reader or a `static T Read(reader)`.
class ConfigReader {
public:
    /// The file assets/config/<name>.json.
    static ConfigReader Open(std::string_view name);
    static ConfigReader OpenFile(const std::string& path);
    /// `source` stands in for the file name in messages.
    static ConfigReader Parse(std::string source, std::string_view text);

    bool IsObject() const;
    bool Has(std::string_view field) const;
    ConfigReader operator[](std::string_view field) const;
    std::vector<ConfigReader> Items() const;
    std::vector<std::pair<std::string, ConfigReader>> Members() const;

    template <class T>
    T As() const {
        if constexpr (requires { T::Read(*this); }) {
            return T::Read(*this);
        } else if constexpr (requires(T& value) { ReadInto(value); }) {
            T value{};
            ReadInto(value);
            return value;
        } else {
            static_assert(!std::is_enum_v<T>, "Read an enumeration with AsEnum");
            return T(*this);
        }
    }

    template <class T>
    T Get(std::string_view field) const {
        return (*this)[field].template As<T>();
    }

    template <class T>
    T Get(std::string_view field, T fallback) const {
        return Has(field) ? Get<T>(field) : fallback;
    }

    /// A whole number from `min` to `max`, both included.
    int InRange(int min, int max) const;

    /// An enumeration by its number, from `first` to `last`.
    template <class TEnum>
    TEnum AsEnum(TEnum last, TEnum first = {}) const {
        return static_cast<TEnum>(InRange(static_cast<int>(first), static_cast<int>(last)));
    }

    /// For the rules that a file's reader checks itself.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Document;

    ConfigReader(std::shared_ptr<const Document> document, const Json& value);

    void ReadInto(bool& value) const;
    void ReadInto(int& value) const;
    void ReadInto(float& value) const;
    void ReadInto(double& value) const;
    void ReadInto(std::string& value) const;
    void ReadInto(Vec2& value) const;
    void ReadInto(Vec3& value) const;
    void ReadInto(Vec2Int& value) const;
    void ReadInto(Color& value) const;
    void ReadInto(Sprite& value) const;

    template <class T>
    void ReadInto(std::vector<T>& values) const {
        for (const ConfigReader& item : Items()) values.push_back(item.As<T>());
    }

    std::shared_ptr<const Document> _document;
    const Json* _value;
};

} // namespace Driftwood
