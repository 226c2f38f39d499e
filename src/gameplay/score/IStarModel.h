#pragma once

#include "platform/reactive/Property.h"

#include <vector>

namespace Driftwood {

/// What the running level's score is worth.
class IStarModel {
public:
    virtual ~IStarModel() = default;

    virtual const ReadOnlyProperty<int>& Stars() const = 0;
    /// From 0 to 1, which the highest threshold reaches.
    virtual const ReadOnlyProperty<float>& Fill() const = 0;
    /// Where each star's marker stands on the meter, from 0 to 1.
    virtual const std::vector<float>& StarCompletionPosition() const = 0;
};

} // namespace Driftwood
