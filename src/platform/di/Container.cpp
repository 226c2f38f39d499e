#include "platform/di/Container.h"

#include "platform/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/ScopeExit.h"

#include <algorithm>

namespace Driftwood {

Container::Container(std::shared_ptr<Container> parent) : _parent(std::move(parent)) {
    BindInstance(*this);
    BindInstance<IDisposer>(_disposer);
    Bind<TransientDisposer, ITransientDisposer>(Lifetime::Transient);
}

Container::~Container() {
    Dispose();
    while (!_objects.empty()) _objects.pop_back();
}

void Container::Run() {
    for (Binding& binding : _bindings) {
        if (binding.Kind != Lifetime::Eager) continue;
        void* instance = InstanceOf(binding);
        if (binding.HooksOf) _hooks.push_back(binding.HooksOf(instance));
    }
    Engine& engine = Engine::Current();
    for (const Hooks& hooks : _hooks) {
        if (hooks.Initializable) hooks.Initializable->Initialize();
        if (ITickable* object = hooks.Tickable)
            engine.OnUpdate().Subscribe(_disposer, [object] { RunGuarded([object] { object->Tick(); }); });
        if (ILateTickable* object = hooks.LateTickable)
            engine.OnLateUpdate().Subscribe(_disposer, [object] { RunGuarded([object] { object->LateTick(); }); });
    }
}

void Container::Dispose() {
    if (_disposer.IsDisposed()) return;
    // Stopped first and ended last, so that nothing a scope guard sets off can reach a subscriber or start a task.
    std::vector<TaskOwner*> owners;
    for (const Object& object : _objects)
        if (object.Tasks) owners.push_back(object.Tasks);
    for (TaskOwner* owner : owners) owner->StopTasks();
    _disposer.Dispose();
    for (const Hooks& hooks : _hooks)
        if (hooks.Disposable) RunGuarded([&hooks] { hooks.Disposable->Dispose(); });
    for (TaskOwner* owner : owners) owner->EndTasks();
}

Container::Binding& Container::AddBinding(std::string_view name, Lifetime lifetime,
                                          std::function<void*(Container&)> provide) {
    return _bindings.emplace_back(this, name, lifetime, std::move(provide));
}

void Container::AddContract(std::string_view name, Contract contract) {
    std::vector<Contract>& contracts = _contracts[name];
    if (contracts.empty() || contracts.back().Provider != contract.Provider) contracts.push_back(contract);
}

void Container::Keep(void* object, void (*destroy)(void*), TaskOwner* tasks) {
    _objects.push_back({{object, destroy}, tasks});
    if (tasks && _disposer.IsDisposed()) tasks->EndTasks();
}

void Container::ReleaseAt(const void* address) {
    const auto found = std::ranges::find(_objects, address, [](const Object& object) { return object.Memory.get(); });
    if (found == _objects.end()) return;
    const Object object = std::move(*found);
    _objects.erase(found);
    if (object.Tasks) object.Tasks->EndTasks();
    Engine::Current().FreeAtEndOfFrame(object.Memory);
}

const std::vector<Container::Contract>* Container::Find(std::string_view name) const {
    if (const auto found = _contracts.find(name); found != _contracts.end()) return &found->second;
    return _parent ? _parent->Find(name) : nullptr;
}

void* Container::ResolveNamed(std::string_view name) {
    const std::vector<Contract>* contracts = Find(name);
    if (!contracts) Fail("Nothing is bound", name);
    if (contracts->size() > 1) Fail("More than one class is bound", name);
    const Contract contract = contracts->front();
    return contract.Cast(InstanceOf(*contract.Provider));
}

std::vector<void*> Container::ResolveAllNamed(std::string_view name) {
    std::vector<void*> objects;
    if (const std::vector<Contract>* contracts = Find(name))
        for (const Contract& contract : *contracts) objects.push_back(contract.Cast(InstanceOf(*contract.Provider)));
    return objects;
}

void* Container::InstanceOf(Binding& binding) {
    if (binding.Instance) return binding.Instance;
    std::vector<const Binding*>& pending = Pending();
    if (std::ranges::find(pending, &binding) != pending.end()) Fail("A cycle of dependencies", binding.Name);
    pending.push_back(&binding);
    const ScopeExit created{[&pending] { pending.pop_back(); }};
    if (binding.Kind == Lifetime::Transient) return binding.Provide(*this);
    return binding.Instance = binding.Provide(*binding.Home);
}

std::vector<const Container::Binding*>& Container::Pending() {
    return _parent ? _parent->Pending() : _pending;
}

void Container::Fail(std::string_view problem, std::string_view name) {
    std::string message = std::string{problem} + ": ";
    for (const Binding* binding : Pending()) message += SimpleName(binding->Name) + " -> ";
    throw std::logic_error(message + SimpleName(name));
}

} // namespace Driftwood
