/*
 * Carries the outcome of a level check, with a message only for an error. A default-constructed
 * result counts as invalid.
 */
#pragma once

#include <string>

namespace Driftwood {

struct LevelValidationResult {
    static LevelValidationResult Ok() { return {true, {}}; }
    static LevelValidationResult Error(std::string message) { return {false, std::move(message)}; }

    bool Valid = false;
    std::string ErrorMessage;
};

} // namespace Driftwood
