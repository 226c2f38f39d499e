#pragma once

#include "platform/core/RandomSource.h"

namespace Driftwood {

/// Both ends included.
struct IntRange {
    int Min = 0;
    int Max = 0;

    int Random() const { return Driftwood::Random().Range(Min, Max + 1); }
};

} // namespace Driftwood
