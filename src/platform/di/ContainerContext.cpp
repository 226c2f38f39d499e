/*
 * Gives a node its own container, chained to the parent context's, and binds the context there for
 * DefaultParent.
 */
#include "platform/di/ContainerContext.h"

namespace Driftwood {

ContainerContext::ContainerContext(Node& node, const ContainerContext* parent)
    : Component(node), _container(std::make_shared<Container>(parent ? parent->_container : nullptr)) {
    _container->BindInstance(*this);
}

} // namespace Driftwood
