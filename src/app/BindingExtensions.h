#pragma once

#include "foundation/pools/ViewPool.h"
#include "platform/Engine.h"
#include "presentation/effects/EffectPool.h"

/// The words that installers are written in.
namespace Driftwood {

/// One shared T under every interface that it lists with Implements, but not under its own class.
template <class T>
void BindInterfacesAsSingleTo(Container& container, Container::Lifetime lifetime = Container::Lifetime::Single) {
    if constexpr (requires { typename T::Interfaces; })
        [&]<class... TAs>(TypeList<TAs...>) { container.Bind<T, TAs...>(lifetime); }(typename T::Interfaces{});
    else
        container.Bind<T>(lifetime);
}

/// One shared T under its own class and its interfaces.
template <class T>
void BindAsSingle(Container& container) {
    container.Bind<T, T>();
}

template <class T>
void BindInterfacesToInstance(Container& container, T& instance) {
    [&]<class... TAs>(TypeList<TAs...>) {
        container.BindTo<T, TAs...>([&instance](Container&) -> T& { return instance; });
    }(typename T::Interfaces{});
}

/// One view, built under the container's node when it is first needed, under its own class and its interfaces.
template <class TView>
void BindPrefab(Container& container) {
    const auto build = [](Container& home) -> TView& {
        return InstantiatePrefabForComponent<TView>(home, DefaultParent(home));
    };
    container.BindTo<TView, TView>(build, Container::Lifetime::Eager);
}

/// A view that is part of another: `BindPartOf(container, &GameplayHudView::MatchBarView)`.
template <class TWhole, class TPart>
void BindPartOf(Container& container, TPart& (TWhole::*part)() const) {
    container.BindTo<TPart, TPart>([part](Container& home) -> TPart& { return (home.Resolve<TWhole>().*part)(); });
}

/// A pool whose constructor takes its initial size first.
template <class TPool>
void BindPool(Container& container, int initialSize) {
    const auto create = [initialSize](Container& home) -> TPool& { return home.Instantiate<TPool>(initialSize); };
    container.BindTo<TPool, TPool>(create, Container::Lifetime::Eager);
}

template <class TView>
void BindViewPool(Container& container, int initialSize = 0) {
    BindPool<ViewPool<TView>>(container, initialSize);
}

template <class TView>
void BindParticleEffectPool(Container& container, int initialSize = 0) {
    BindPool<ParticleEffectPool<TView>>(container, initialSize);
}

template <class TView>
void BindAnimationEffectPool(Container& container, int initialSize = 0) {
    BindPool<AnimationEffectPool<TView>>(container, initialSize);
}

template <class T>
void BindCheatContainer(Container& container) {
    if constexpr (KIsDebugBuild) BindInterfacesAsSingleTo<T>(container);
}

} // namespace Driftwood
