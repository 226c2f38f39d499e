#pragma once

#include "platform/di/Implements.h"
#include "platform/reactive/Stream.h"
#include "tutorials/TutorialId.h"
#include "tutorials/progress/ITutorialLevelInfoModel.h"

namespace Driftwood {

enum class TutorialStateType { Started = 0, Finished = 2 };

/// One tutorial of the gameplay scene: a counter of steps. Its streams replay nothing.
class ITutorialModel {
public:
    virtual ~ITutorialModel() = default;

    virtual const Stream<TutorialStateType>& TutorialState() const = 0;
    virtual TutorialId Id() const = 0;
    /// Each step as it is entered, before its action runs.
    virtual const Stream<int>& TutorialStep() const = 0;
    virtual int CurrentStep() const = 0;
    /// With `finalize`, the tutorial ends in place of entering the next step.
    virtual void AdvanceStep(bool finalize) = 0;
    virtual void StartTutorial() = 0;

    Stream<TutorialStateType> OnFirst(TutorialStateType state) const {
        return TutorialState().Where([state](TutorialStateType entered) { return entered == state; }).First();
    }
};

class ILevelTutorialModel : public Implements<ITutorialModel> {
public:
    virtual const ITutorialLevelInfoModel& LevelInfoModel() const = 0;
};

} // namespace Driftwood
