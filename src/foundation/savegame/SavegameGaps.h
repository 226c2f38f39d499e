#pragma once

#include "platform/core/Json.h"

#include <vector>

namespace Driftwood {

/// What a stored savegame lacks of the things that the game can't run without.
class SavegameGaps {
public:
    /// `savegame` must have been migrated.
    explicit SavegameGaps(const Json& savegame);

    bool Any() const { return !_sections.empty() || !_details.empty(); }
    /// A lost section weighs more than any number of smaller gaps.
    bool AreSmallerThan(const SavegameGaps& other) const;
    std::string Describe() const;
    /// Copies what is missing from a new game.
    void Fill(Json& savegame, const Json& newGame) const;

private:
    /// JSON pointers, parents before their children.
    std::vector<std::string> _sections;
    std::vector<std::string> _details;
};

} // namespace Driftwood
