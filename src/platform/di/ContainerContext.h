#pragma once

#include "platform/di/Container.h"
#include "platform/scene/Node.h"

namespace Driftwood {

/// Gives a container the lifetime of a node: destroying the node disposes it, and it is freed with the node.
class ContainerContext : public Component {
public:
    /// `parent` is null for the root container.
    ContainerContext(Node& node, const ContainerContext* parent);

    Container& GetContainer() const { return *_container; }

protected:
    void OnDestroy() override { _container->Dispose(); }

private:
    std::shared_ptr<Container> _container;
};

/// Creates a view on a new node under `parent`. Its constructor takes the node, `arguments`, then its collaborators.
template <class T, class... TArguments>
T& InstantiatePrefabForComponent(Container& container, Node& parent, TArguments&&... arguments) {
    Node& node = parent.AddChild(SimpleName(TypeName<T>()));
    try {
        return node.Attach(container.Construct<T>(node, std::forward<TArguments>(arguments)...));
    } catch (...) {
        // Half a view would go on swallowing taps, and the stage would go on updating what was never built.
        node.Destroy();
        throw;
    }
}

/// The node under which a container's views live when they are given no other parent.
inline Node& DefaultParent(Container& container) {
    return container.Resolve<ContainerContext>().Transform();
}

} // namespace Driftwood
