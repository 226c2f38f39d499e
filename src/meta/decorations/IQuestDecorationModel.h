#pragma once

#include "platform/reactive/Property.h"

namespace Driftwood {

/// The player's choice of look for each restored building. Nothing is stored before Apply().
class IQuestDecorationModel {
public:
    virtual ~IQuestDecorationModel() = default;

    /// The id of the quest whose building is to be decorated.
    virtual const Stream<int>& ShowDecorations() const = 0;
    virtual const ReadOnlyProperty<int>& SelectedDecoration() const = 0;
    virtual void Apply() = 0;
    virtual void Select(int decorationIndex) = 0;
    /// Starts choosing for that quest, from its stored choice.
    virtual void Show(int questId) = 0;
    /// The stored choice; the first option if there is none, or none that the quest offers.
    virtual int GetDecoration(int questId) const = 0;
};

} // namespace Driftwood
