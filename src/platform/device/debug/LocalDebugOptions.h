#pragma once

#include "platform/device/debug/IDebugOptions.h"
#include "platform/di/Implements.h"

namespace Driftwood {

/// Keeps the options, and shows them on a panel made of the game's own kit.
class LocalDebugOptions final : public Implements<IDebugOptions> {
public:
    /// Puts the corner button on screen for the rest of the run. Without this, the options can't be reached.
    void Start();

    Subscription AddOptionContainer(const IOptionContainer& container) override;

    /// Those that have options, in alphabetical order.
    std::vector<std::string> Categories() const;
    /// In the order in which they are shown.
    std::vector<DebugOption> OptionsOf(std::string_view category) const;
    const Stream<>& OnChanged() const { return _onChanged; }

private:
    struct Entry {
        const IOptionContainer* Container;
        Subscription Changes;
    };

    Subject<> _onChanged;
    std::vector<Entry> _entries;
};

} // namespace Driftwood
