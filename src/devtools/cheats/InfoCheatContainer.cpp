/*
 * Adds one option for each id and puts the id's value into the option's name. A changed id
 * therefore needs a new option, so a refresh removes the options by their remembered names and
 * adds them again.
 */
#include "devtools/cheats/InfoCheatContainer.h"

#include "foundation/providers/IPlatformProvider.h"
#include "foundation/settings/IPlayerPrefsManager.h"
#include "platform/device/ISystem.h"
#include "services/sdk/IAdjustService.h"

namespace Driftwood {

InfoCheatContainer::InfoCheatContainer(const IPlayerPrefsManager& playerPrefs, const IAdjustService& attribution,
                                       const IPlatformProvider& platform)
    : CheatContainer(KCategoryName), _playerPrefs(playerPrefs), _attribution(attribution), _platform(platform) {
    AddMethod("Update Ids", [this] { UpdateIds(); });
    UpdateIds();
}

void InfoCheatContainer::UpdateIds() {
    // The exchange empties _idOptions and loops over the old names, which leaves a fresh list for
    // the AddId calls below.
    for (const std::string& name : std::exchange(_idOptions, {})) RemoveOption(name);
    AddId("SavegameId: ", [this] { return _playerPrefs.UserId(); });
    if (!_platform.IsMobile()) return;
    AddId("AdjustId: ", [this] { return _attribution.AdjustId(); });
    AddId("AdvertisingId: ", [this] { return _playerPrefs.AdvertisingId(); });
    AddId("DeviceId: ", SystemInfo::DeviceUniqueIdentifier);
}

void InfoCheatContainer::AddId(const std::string& label, const std::function<std::string()>& readId) {
    // The name is built from the id as it is now, while a click reads the id again and copies the
    // value of that moment. The stored string is the one passed on, so the name removed later
    // matches the one added.
    AddMethod(_idOptions.emplace_back(label + readId()),
              [readId] { Engine::Current().System().SetClipboard(readId()); });
}

} // namespace Driftwood
