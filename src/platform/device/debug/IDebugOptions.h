#pragma once

#include "platform/device/debug/DebugOption.h"
#include "platform/reactive/Stream.h"

namespace Driftwood {

/// Options that come and go together. Containers of one category are shown as one list.
class IOptionContainer {
public:
    virtual ~IOptionContainer() = default;

    virtual std::string_view CategoryName() const = 0;
    virtual const std::vector<DebugOption>& Options() const = 0;
    /// The name of an option that has come, gone or changed its value.
    virtual const Stream<std::string>& PropertyChanged() const = 0;
};

/// The in-game panel of debug options.
class IDebugOptions {
public:
    virtual ~IDebugOptions() = default;

    /// The container is listed until the subscription ends, and must last as long.
    virtual Subscription AddOptionContainer(const IOptionContainer& container) = 0;
};

} // namespace Driftwood
