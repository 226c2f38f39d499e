#pragma once

#include "platform/Engine.h"

namespace Driftwood {

/// For the few services that are needed before the root container exists. It binds the same instances.
template <class T>
class SingletonBase {
public:
    /// Created on first use; lasts until the application ends.
    static T& Instance() { return Engine::Current().Singleton<T>(); }
};

} // namespace Driftwood
