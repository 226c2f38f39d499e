#pragma once

namespace Driftwood {

class IAppConfig;
class IPlayerPrefsManager;

namespace SupportLinks {

void OpenStorePage(const IAppConfig& appConfig);
/// Opens a mail to the support that names the player, the version and the device.
void SendSupportMail(const IAppConfig& appConfig, const IPlayerPrefsManager& playerPrefs);

} // namespace SupportLinks
} // namespace Driftwood
