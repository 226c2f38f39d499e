/*
 * Takes a test level from the stored settings at construction and logs the play counts when the
 * engine quits. Without a usable level there is no test mode and no report. In between, the counts
 * change only through the setters.
 */
#include "devtools/testmode/LevelEditorTestService.h"

#include "foundation/logging/Logger.h"
#include "foundation/providers/PlatformProvider.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "platform/assets/ConfigReader.h"

#include <fmt/format.h>

namespace Driftwood {

LevelEditorTestService::LevelEditorTestService() {
    PlayerPrefsManager& settings = PlayerPrefsManager::Instance();
    const std::string text = settings.TestLevelJsonString();
    // Cleared before parsing and before the editor check, so a level that fails to parse is not
    // tried again at the next start.
    settings.SetTestLevelJsonString({});
    if (text.empty() || !PlatformProvider::Instance().IsEditor()) return;

    try {
        _testLevelConfig.emplace(ConfigReader::Parse("The test level", text).As<LevelData>());
        _reportAtQuit = Engine::Current().OnQuit().Subscribe([this] { ReportStatistics(); });
    } catch (const std::exception& error) {
        // Parsing throws before the config is set, so after a failure test mode stays off.
        Logger::Instance().Error(error.what());
    }
}

void LevelEditorTestService::ReportStatistics() const {
    // Avoids a division by zero when no level was started. Three wins in four starts give 0.75,
    // which is logged as 75.00 %.
    const float winRatio =
        _levelStartedAmount > 0 ? static_cast<float>(_levelWinAmount) / static_cast<float>(_levelStartedAmount) : 0;
    const std::string report =
        fmt::format("Level Stats:\nTimes Played: {}\nTimes Won: {}\nTimes Lost: {}\nWin Ratio: {:.2f} %",
                    _levelStartedAmount, _levelWinAmount, _levelFailAmount, winRatio * 100);
    // The short form of Log is silent in a release build, and levels are tested there too.
    Logger::Instance().Log(LogType::Log, report, {});
}

} // namespace Driftwood
