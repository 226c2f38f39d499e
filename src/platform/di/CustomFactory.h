#pragma once

#include "platform/di/Container.h"
#include "platform/di/IFactory.h"

namespace Driftwood {

/// Builds TConcrete through the container: the factory's arguments come first in its constructor.
///
///     using IQuestModelFactory = IFactory<IQuestModel, ITransientDisposer&, const QuestData&>;
///     using Factory = CustomFactory<QuestModel, IQuestModelFactory>;
template <class TConcrete, class TFactory>
class CustomFactory;

template <class TConcrete, class TProduct, class... TArguments>
class CustomFactory<TConcrete, IFactory<TProduct, TArguments...>> final
    : public Implements<IFactory<TProduct, TArguments...>> {
public:
    explicit CustomFactory(Container& container) : _container(container) {}

    TProduct& Create(TArguments... arguments) override {
        return _container.Instantiate<TConcrete>(std::forward<TArguments>(arguments)...);
    }

    void Release(TProduct& product) override { _container.Release(product); }

private:
    Container& _container;
};

} // namespace Driftwood
