#pragma once

#include "foundation/pools/ViewPool.h"
#include "foundation/savegame/ISavegameService.h"
#include "foundation/savegame/Savegame.h"
#include "platform/Engine.h"
#include "presentation/effects/EffectPool.h"

/// The words that installers are written in.
namespace Driftwood {

/// T under every interface that it lists with Implements, but not under its own class.
template <class T>
void BindInterfacesTo(Container& container, Container::Lifetime lifetime) {
    if constexpr (requires { typename T::Interfaces; })
        [&]<class... TAs>(TypeList<TAs...>) { container.Bind<T, TAs...>(lifetime); }(typename T::Interfaces{});
    else
        container.Bind<T>(lifetime);
}

/// One shared T under every interface that it lists with Implements, but not under its own class.
template <class T>
void BindInterfacesAsSingleTo(Container& container) {
    BindInterfacesTo<T>(container, Container::Lifetime::Single);
}

/// A new T for every request, owned by the container that was asked.
template <class T>
void BindInterfacesAsTransientTo(Container& container) {
    BindInterfacesTo<T>(container, Container::Lifetime::Transient);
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

/// A process-wide instance that is handed this container's collaborators, through its KInject method, when the
/// container is run.
template <class T>
void BindInterfacesToInjectedInstance(Container& container, T& instance) {
    const auto inject = [&instance](Container& home) -> T& {
        home.Inject(instance);
        return instance;
    };
    [&]<class... TAs>(TypeList<TAs...>) {
        container.BindTo<T, TAs...>(inject, Container::Lifetime::Eager);
    }(typename T::Interfaces{});
}

/// One view, built under the container's node when the container is run.
template <class TView, class... TAs>
void BindViewTo(Container& container) {
    const auto build = [](Container& home) -> TView& {
        return InstantiatePrefabForComponent<TView>(home, DefaultParent(home));
    };
    container.BindTo<TView, TAs...>(build, Container::Lifetime::Eager);
}

/// One view under its own class and its interfaces.
template <class TView>
void BindPrefab(Container& container) {
    BindViewTo<TView, TView>(container);
}

/// One view under its interfaces only.
template <class TView>
void BindInterfacesToPrefab(Container& container) {
    [&]<class... TAs>(TypeList<TAs...>) { BindViewTo<TView, TAs...>(container); }(typename TView::Interfaces{});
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

/// A part of the savegame, looked up anew on each request: `BindSavegame(container, &SavegameData::Quests)`.
/// Whoever is built after the savegame has been replaced gets the new part.
template <class TPart, class TOwner>
void BindSavegame(Container& container, TPart TOwner::* part) {
    container.BindTo<TPart, TPart>(
        [part](Container& asked) -> TPart& {
            Savegame& savegame = asked.Resolve<ISavegameService>().Savegame();
            if constexpr (std::is_same_v<TOwner, Savegame>)
                return savegame.*part;
            else
                return savegame.Data.*part;
        },
        Container::Lifetime::Transient);
}

} // namespace Driftwood
