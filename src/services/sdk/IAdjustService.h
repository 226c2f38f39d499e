#pragma once

#include <string>

namespace Driftwood {

class IAdjustService {
public:
    virtual ~IAdjustService() = default;

    /// The attribution service's id of this installation; empty until it has one.
    virtual std::string AdjustId() const = 0;
};

} // namespace Driftwood
