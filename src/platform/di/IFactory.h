#pragma once

namespace Driftwood {

/// Creates objects that need more than their collaborators. They last as long as the factory's container.
template <class TProduct, class... TArguments>
class IFactory {
public:
    virtual ~IFactory() = default;

    virtual TProduct& Create(TArguments... arguments) = 0;
    /// Ends a product early. It stays in memory until the end of the frame.
    virtual void Release(TProduct& product) = 0;
};

} // namespace Driftwood
