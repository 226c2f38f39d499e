#pragma once

#include "platform/core/TypeName.h"
#include "platform/tasks/Task.h"

namespace Driftwood {

/// The class of a panel's view, by which the panel is addressed. A forward declaration of the view is enough.
class PanelType {
public:
    template <class TView>
    static constexpr PanelType Of() {
        return PanelType{TypeName<TView>()};
    }

    std::string Name() const { return SimpleName(_typeName); }
    bool operator==(const PanelType&) const = default;

private:
    explicit constexpr PanelType(std::string_view typeName) : _typeName(typeName) {}

    std::string_view _typeName;
};

/// What the registry knows of a panel. While one transition runs, requests for another are ignored.
class IPanelPresenter {
public:
    virtual ~IPanelPresenter() = default;

    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual PanelType ViewType() const = 0;
    /// Leaves the blur on, for the panel that comes next.
    virtual Task<> CloseAsyncKeepBlur() = 0;
    virtual Task<> CloseAsync() = 0;
};

} // namespace Driftwood
