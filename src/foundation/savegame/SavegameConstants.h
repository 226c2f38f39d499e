#pragma once

namespace Driftwood::SavegameConstants {

/// Raising it takes a migration to the new version.
inline constexpr int SavegameVersion = 8;
/// Both lie in the data folder and hold the same text.
inline constexpr const char* SavegameFilePath = "savegame.json";
inline constexpr const char* SavegameBackupPath = "savegame_backup.json";

} // namespace Driftwood::SavegameConstants
