#pragma once

#include "platform/tasks/Task.h"

#include <string>

namespace Driftwood {

enum class DialogCharacterPosition { Right, Left };

/// The castaway's dialogues. There is one view for all of them, so wait for one to end before starting the next.
class IDialogsService {
public:
    virtual ~IDialogsService() = default;

    /// Shows the pages, which are texts and not terms, word by word. Ends when the player has tapped through them.
    virtual Task<> DisplayDialog(std::vector<std::string> dialogPages, DialogCharacterPosition position) = 0;
    virtual bool Showing() const = 0;
    /// Takes the dialogue off the screen at once, if there is one. Whoever waits for it is cancelled.
    virtual void Abort() = 0;
};

} // namespace Driftwood
