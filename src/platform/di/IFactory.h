#pragma once

#include "platform/reactive/Disposer.h"

namespace Driftwood {

/// Creates objects that need more than their collaborators. They last as long as the factory's container, unless
/// they are released or made for an owner.
template <class TProduct, class... TArguments>
class IFactory {
public:
    virtual ~IFactory() = default;

    virtual TProduct& Create(TArguments... arguments) = 0;
    /// Ends a product early. It stays in memory until the end of the frame.
    virtual void Release(TProduct& product) = 0;

    /// A product that is released when `owner` is disposed: for one made per action, which the container would
    /// otherwise keep until it ends.
    TProduct& CreateOwnedBy(IDisposer& owner, TArguments... arguments) {
        TProduct& product = Create(std::forward<TArguments>(arguments)...);
        owner.OnDisposal([this, &product] { Release(product); });
        return product;
    }
};

} // namespace Driftwood
