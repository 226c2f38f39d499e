#pragma once

#include <initializer_list>
#include <string>

namespace Driftwood {

/// For an enumeration that counts from 0. A value that has no name gives its number.
template <class TEnum>
std::string NameOf(TEnum value, std::initializer_list<const char*> names) {
    const auto index = static_cast<size_t>(value);
    return index < names.size() ? names.begin()[index] : std::to_string(static_cast<int>(value));
}

} // namespace Driftwood
