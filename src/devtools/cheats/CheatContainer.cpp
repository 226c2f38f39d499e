/*
 * Keeps the option list and publishes the name of each option added or removed, after the list has
 * changed.
 */
#include "devtools/cheats/CheatContainer.h"

namespace Driftwood {

void CheatContainer::AddMethod(std::string name, std::function<void()> action, int sortPriority) {
    AddProperty(DebugOption::Button(std::move(name), std::move(action)), sortPriority);
}

void CheatContainer::AddProperty(DebugOption option, int sortPriority) {
    option.SortPriority = sortPriority;
    // Reads the name from the stored option, because `option` has been moved from.
    OnPropertyChanged(_options.emplace_back(std::move(option)).Name);
}

void CheatContainer::RemoveOption(const std::string& name) {
    std::erase_if(_options, [&name](const DebugOption& option) { return option.Name == name; });
    OnPropertyChanged(name);
}

} // namespace Driftwood
