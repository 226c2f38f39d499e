/*
 * The options carry id values in their names, which is why the container remembers what it has
 * added. It keeps its three services by reference, and they must outlive it.
 */
#pragma once

#include "devtools/cheats/CheatContainer.h"

namespace Driftwood {

class IAdjustService;
class IPlatformProvider;
class IPlayerPrefsManager;

/// The ids that support asks for. A click copies one.
class InfoCheatContainer final : public CheatContainer {
public:
    static constexpr const char* KCategoryName = "Info";

    InfoCheatContainer(const IPlayerPrefsManager& playerPrefs, const IAdjustService& attribution,
                       const IPlatformProvider& platform);

private:
    void UpdateIds();
    // Calls readId once for the name and again at each click, so whatever it captures must last as
    // long as the option.
    void AddId(const std::string& label, const std::function<std::string()>& readId);

    const IPlayerPrefsManager& _playerPrefs;
    const IAdjustService& _attribution;
    const IPlatformProvider& _platform;
    // The names of the options that AddId has added since the last refresh. UpdateIds needs them
    // for the removal.
    std::vector<std::string> _idOptions;
};

} // namespace Driftwood
