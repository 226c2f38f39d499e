#pragma once

#include <SDL.h>
#include <memory>
#include <stdexcept>
#include <string>

/// Helpers for the files of this folder. Headers that others include keep SDL out of sight.
namespace Driftwood {

template <class T>
using SdlPtr = std::unique_ptr<T, void (*)(T*)>;

[[noreturn]] inline void ThrowSdlError(const std::string& problem) {
    throw std::runtime_error(problem + ": " + SDL_GetError());
}

template <class T>
SdlPtr<T> Owned(T* object, void (*destroy)(T*), const std::string& problem) {
    if (!object) ThrowSdlError(problem);
    return {object, destroy};
}

} // namespace Driftwood
