#pragma once

#include "platform/core/TypeName.h"
#include "platform/di/Implements.h"
#include "platform/reactive/Disposer.h"
#include "platform/tasks/TaskOwner.h"

#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Driftwood {

class Container;

/// As a constructor parameter (`const All<T>&`): everything that is bound as T, in binding order.
template <class T>
struct All : std::vector<T*> {
    explicit All(Container& container);
};

/// As a constructor parameter (`const Lazy<T>&`): resolved on use, for two objects that need each other.
template <class T>
class Lazy {
public:
    explicit Lazy(Container& container) : _container(&container) {}

    T& operator*() const;
    T* operator->() const { return &**this; }

private:
    Container* _container;
};

/// Creates and owns the objects of one lifetime, and hands each its collaborators.
///
/// A class has one constructor, which takes its collaborators by reference. They are looked up here, then in the
/// parents. A class that also declares `static constexpr auto KInject = &Class::Method` has that method called in
/// the same way, right after construction. Every container offers itself and a disposer of its own.
///
/// Teardown has two steps. Dispose() cancels, unsubscribes and ends tasks; destruction frees, newest object first.
/// A child keeps its parent in memory.
class Container {
public:
    explicit Container(std::shared_ptr<Container> parent = nullptr);
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container();

    enum class Lifetime {
        /// One instance, created on first request by the container that has the binding.
        Single,
        /// A single that is created when the container is run, even if it has no hook.
        Eager,
        /// A new instance for every request, created and owned by the container that was asked.
        Transient,
    };

    /// Binds T under each of TAs, and under the interfaces that those list in turn.
    template <class T, class... TAs>
    void Bind(Lifetime lifetime = Lifetime::Single) {
        constexpr bool KHasHook = std::is_base_of_v<IInitializable, T> || std::is_base_of_v<ITickable, T> ||
                                  std::is_base_of_v<ILateTickable, T> || std::is_base_of_v<IDisposable, T>;
        BindTo<T, TAs...>([](Container& maker) -> T& { return maker.Instantiate<T>(); },
                          KHasHook&& lifetime == Lifetime::Single ? Lifetime::Eager : lifetime);
        if (lifetime != Lifetime::Transient) _bindings.back().HooksOf = &HooksOf<T>;
    }

    /// Binds what `provide(container)` returns. The container doesn't own it and calls no hooks on it.
    template <class T, class... TAs, class TProvide>
    void BindTo(TProvide provide, Lifetime lifetime = Lifetime::Single) {
        Binding& binding = AddBinding(TypeName<T>(), lifetime, [provide](Container& maker) -> void* {
            return const_cast<std::remove_const_t<T>*>(&static_cast<T&>(provide(maker)));
        });
        Expose<T>(binding, TypeList<TAs...>{});
    }

    /// Binds an object that outlives the container, under its own class.
    template <class T>
    void BindInstance(T& instance) {
        BindTo<T, T>([&instance](Container&) -> T& { return instance; });
    }

    /// Throws, naming the types involved, if nothing is bound as T or if creating it needs itself.
    template <class T>
    T& Resolve() {
        if constexpr (KIsRequest<T>)
            return Own(new T(*this));
        else
            return *static_cast<T*>(ResolveNamed(TypeName<T>()));
    }

    template <class T>
    T* TryResolve() {
        return Find(TypeName<T>()) ? &Resolve<T>() : nullptr;
    }

    /// Creates a T that the container owns. `arguments` come first in its constructor; the rest is resolved.
    template <class T, class... TArguments>
    T& Instantiate(TArguments&&... arguments) {
        return Own(Construct<T>(std::forward<TArguments>(arguments)...).release());
    }

    /// Like Instantiate, but the caller owns the object, and must end its tasks and free it in time.
    template <class T, class... TArguments>
    std::unique_ptr<T> Construct(TArguments&&... arguments) {
        std::unique_ptr<T> object{New<T>(std::forward<TArguments>(arguments)...)};
        Inject(*object);
        return object;
    }

    template <class T>
    void Inject(T& object) {
        if constexpr (requires { T::KInject; }) Call(object, T::KInject);
    }

    /// Ends an instantiated object before its container: its tasks now, its memory at the end of the frame.
    template <class T>
    void Release(T& object) {
        ReleaseAt(dynamic_cast<const void*>(&object));
    }

    /// The objects it owns now: its singles, and what Instantiate made and Release has not ended.
    size_t ObjectCount() const { return _objects.size(); }

    /// Creates the eager singles, calls the initialise hooks, and starts the tick hooks.
    void Run();
    void Dispose();

private:
    template <class T>
    friend struct All;

    struct Hooks {
        IInitializable* Initializable;
        ITickable* Tickable;
        ILateTickable* LateTickable;
        IDisposable* Disposable;
    };

    struct Binding {
        Container* Home;
        std::string_view Name;
        Lifetime Kind;
        std::function<void*(Container&)> Provide;
        Hooks (*HooksOf)(void*) = nullptr;
        void* Instance = nullptr;
    };

    struct Contract {
        Binding* Provider;
        void* (*Cast)(void*);
    };

    struct Object {
        std::shared_ptr<void> Memory;
        TaskOwner* Tasks;
    };

    /// Stands for any constructor parameter of TOwner, and resolves it when it is converted.
    template <class TOwner>
    struct Dependency {
        Container& From;

        template <class T>
            requires(!std::is_same_v<std::remove_const_t<T>, TOwner>)
        operator T&() const {
            return From.Resolve<std::remove_const_t<T>>();
        }
    };

    template <class T>
    static constexpr bool KIsRequest = false;
    template <class T>
    static constexpr bool KIsRequest<All<T>> = true;
    template <class T>
    static constexpr bool KIsRequest<Lazy<T>> = true;

    template <class T, class... TArguments>
    T* New(TArguments&&... arguments) {
        if constexpr (requires { new T(std::forward<TArguments>(arguments)...); })
            return new T(std::forward<TArguments>(arguments)...);
        else if constexpr (sizeof...(TArguments) < 32)
            return New<T>(std::forward<TArguments>(arguments)..., Dependency<T>{*this});
        else
            static_assert(false, "The class is abstract, or its constructor takes a collaborator by value or pointer");
    }

    template <class T, class TBase, class... TParameters>
    void Call(T& object, void (TBase::*method)(TParameters&...)) {
        (object.*method)(Resolve<std::remove_const_t<TParameters>>()...);
    }

    template <class TBase, class T>
    static TBase* As(T* object) {
        if constexpr (std::is_base_of_v<TBase, T>) return object;
        return nullptr;
    }

    template <class T>
    static Hooks HooksOf(void* instance) {
        T* object = static_cast<T*>(instance);
        return {As<IInitializable>(object), As<ITickable>(object), As<ILateTickable>(object), As<IDisposable>(object)};
    }

    template <class T, class... TAs>
    void Expose(Binding& binding, TypeList<TAs...>) {
        (ExposeOne<std::remove_const_t<T>, std::remove_const_t<TAs>>(binding), ...);
    }

    template <class T, class TAs>
    void ExposeOne(Binding& binding) {
        AddContract(TypeName<TAs>(),
                    {&binding, [](void* object) -> void* { return As<TAs>(static_cast<T*>(object)); }});
        if constexpr (requires { typename TAs::Interfaces; }) Expose<T>(binding, typename TAs::Interfaces{});
    }

    template <class T>
    T& Own(T* object) {
        Keep(object, [](void* memory) { delete static_cast<T*>(memory); }, As<TaskOwner>(object));
        return *object;
    }

    Binding& AddBinding(std::string_view name, Lifetime lifetime, std::function<void*(Container&)> provide);
    void AddContract(std::string_view name, Contract contract);
    void Keep(void* object, void (*destroy)(void*), TaskOwner* tasks);
    void ReleaseAt(const void* address);
    const std::vector<Contract>* Find(std::string_view name) const;
    void* ResolveNamed(std::string_view name);
    std::vector<void*> ResolveAllNamed(std::string_view name);
    void* InstanceOf(Binding& binding);
    std::vector<const Binding*>& Pending();
    [[noreturn]] void Fail(std::string_view problem, std::string_view name);

    std::shared_ptr<Container> _parent;
    Disposer _disposer;
    std::deque<Binding> _bindings;
    std::unordered_map<std::string_view, std::vector<Contract>> _contracts;
    std::vector<Object> _objects;
    std::vector<Hooks> _hooks;
    /// The bindings being created, outermost first. Only the root's list is used.
    std::vector<const Binding*> _pending;
};

template <class T>
All<T>::All(Container& container) {
    for (void* object : container.ResolveAllNamed(TypeName<T>())) this->push_back(static_cast<T*>(object));
}

template <class T>
T& Lazy<T>::operator*() const {
    return _container->Resolve<T>();
}

} // namespace Driftwood
