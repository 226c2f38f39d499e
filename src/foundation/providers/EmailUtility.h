#pragma once

#include <string_view>

namespace Driftwood::EmailUtility {

/// Opens the player's mail client on a new message.
void SendEmail(std::string_view email, std::string_view subject, std::string_view body);

} // namespace Driftwood::EmailUtility
