/*
 * Presents a level tutorial's settings, level number and completion as one read-only object. The
 * settings and the saved flag are read through references when asked for, whereas the number is
 * fixed at construction.
 */
#pragma once

#include "gameplay/level/ILevelsConfig.h"
#include "platform/di/CustomFactory.h"
#include "tutorials/pages/TutorialSettings.h"
#include "tutorials/progress/ITutorialLevelInfoModel.h"
#include "tutorials/progress/ITutorialPersistence.h"

namespace Driftwood {

class TutorialLevelInfoModel final : public ITutorialLevelInfoModel {
public:
    using Factory = CustomFactory<TutorialLevelInfoModel, ITutorialLevelInfoModelFactory>;

    // Needs the settings of a level tutorial, since other types have no level to look up.
    TutorialLevelInfoModel(const TutorialSettings& tutorialSettings, const ITutorialPersistence& tutorialPersistence,
                           const ILevelsConfig& levelsConfig)
        : _tutorialSettings(tutorialSettings),
          _tutorialPersistence(tutorialPersistence),
          _levelNumber(levelsConfig.LevelIdToLevelNumber().At(tutorialSettings.LevelId)) {}

    const std::string& LevelId() const override { return _tutorialSettings.LevelId; }
    int LevelNumber() const override { return _levelNumber; }
    // Not cached, so it follows both later completion and level test mode, in which it is true.
    bool IsComplete() const override { return _tutorialPersistence.GetTutorialCompleted(Id()).Value(); }
    TutorialId Id() const override { return _tutorialSettings.Id; }

private:
    // Not copied, so the settings must outlive this model.
    const TutorialSettings& _tutorialSettings;
    const ITutorialPersistence& _tutorialPersistence;
    int _levelNumber;
};

} // namespace Driftwood
