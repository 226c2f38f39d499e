#pragma once

namespace Driftwood {

template <class... T>
struct TypeList {};

/// Derives from the given interfaces and tells the container about them:
///
///     class ComboModel final : public Implements<IComboModel, IInitializable> { ... };
///
/// A listed base that uses Implements itself brings its own interfaces along. Bases' constructors are inherited.
template <class... TBases>
class Implements : public TBases... {
public:
    using Interfaces = TypeList<TBases...>;
    using TBases::TBases...;
};

/// The hooks. A container creates every single that has one when it is run, and calls them in binding order.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    /// Once, after all hook holders of the container exist.
    virtual void Initialize() = 0;
};

class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

class ILateTickable {
public:
    virtual ~ILateTickable() = default;
    /// After the frame's ticks, tasks and tweens.
    virtual void LateTick() = 0;
};

class IDisposable {
public:
    virtual ~IDisposable() = default;
    /// After the container's disposer. Every collaborator is still in memory.
    virtual void Dispose() = 0;
};

} // namespace Driftwood
