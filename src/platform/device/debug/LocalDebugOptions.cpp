/*
 * Keeps the registered containers in the order in which they came, and answers questions about
 * them from their current options. Adding or removing a container, or a notice from one of them,
 * publishes _onChanged, which carries no details: a listener has to ask for Categories and
 * OptionsOf again.
 */
#include "platform/device/debug/LocalDebugOptions.h"

#include "platform/Engine.h"
#include "platform/device/debug/DebugOptionsView.h"
#include "platform/scene/Stage.h"

#include <algorithm>
#include <set>

namespace Driftwood {

void LocalDebugOptions::Start() {
    Engine::Current().World().Root().AddChild("DebugOptions").Add<DebugOptionsView>(*this);
}

Subscription LocalDebugOptions::AddOptionContainer(const IOptionContainer& container) {
    // The entry holds the subscription to the container's changes, so that both go together when
    // the entry is erased.
    _entries.push_back({&container, container.PropertyChanged().Subscribe([this] { _onChanged.Publish(); })});
    _onChanged.Publish();
    return Subscription{[this, &container] {
        std::erase_if(_entries, [&container](const Entry& entry) { return entry.Container == &container; });
        // Published after the erasure, so that a listener who reads back no longer finds the
        // container.
        _onChanged.Publish();
    }};
}

std::vector<std::string> LocalDebugOptions::Categories() const {
    // The set also merges containers that share a category into one name.
    std::set<std::string> names;
    for (const Entry& entry : _entries)
        if (!entry.Container->Options().empty()) names.emplace(entry.Container->CategoryName());
    return {names.begin(), names.end()};
}

std::vector<DebugOption> LocalDebugOptions::OptionsOf(std::string_view category) const {
    std::vector<DebugOption> options;
    // The newest container first, so that what belongs to the current scene needs no scrolling.
    for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry) {
        if (entry->Container->CategoryName() != category) continue;
        for (const DebugOption& option : entry->Container->Options()) {
            // upper_bound lands behind equals: with priorities 0, 0, 5, another 0 goes in at index
            // 2.
            const auto place = std::ranges::upper_bound(options, option.SortPriority, {}, &DebugOption::SortPriority);
            options.insert(place, option);
        }
    }
    return options;
}

} // namespace Driftwood
