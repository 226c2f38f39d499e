#pragma once

#include "platform/di/IFactory.h"
#include "tutorials/TutorialId.h"

#include <string>

namespace Driftwood {

struct TutorialSettings;

/// The level that a tutorial runs on, and whether the tutorial is done.
class ITutorialLevelInfoModel {
public:
    virtual ~ITutorialLevelInfoModel() = default;

    virtual const std::string& LevelId() const = 0;
    virtual int LevelNumber() const = 0;
    virtual bool IsComplete() const = 0;
    virtual TutorialId Id() const = 0;
};

using ITutorialLevelInfoModelFactory = IFactory<ITutorialLevelInfoModel, const TutorialSettings&>;

} // namespace Driftwood
