/*
 * Shortens type names for messages, demangling them first when they come from a type_info.
 */
#include "platform/core/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Driftwood {

std::string SimpleName(std::string_view typeName) {
    std::string name{typeName};
    for (const std::string_view prefix : {"Driftwood::", "(anonymous namespace)::"})
        for (size_t at = name.find(prefix); at != std::string::npos; at = name.find(prefix))
            name.erase(at, prefix.size());
    return name;
}

std::string SimpleName(const std::type_info& type) {
    // The demangled buffer comes from malloc, so it is released with free. On failure it is null,
    // and the mangled name is used.
    const std::unique_ptr<char, void (*)(void*)> name{abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free};
    return SimpleName(name ? name.get() : type.name());
}

} // namespace Driftwood
