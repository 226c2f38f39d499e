#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace Driftwood {

/// The type's qualified name. A forward declaration is enough, and equal names mean equal types.
template <class T>
constexpr std::string_view TypeName() {
    constexpr std::string_view KSignature = __PRETTY_FUNCTION__;
    constexpr size_t KStart = KSignature.find("T = ") + 4;
    return KSignature.substr(KStart, KSignature.size() - KStart - 1);
}

/// A qualified name as messages show it: without the game's namespace.
std::string SimpleName(std::string_view typeName);
std::string SimpleName(const std::type_info& type);

} // namespace Driftwood
