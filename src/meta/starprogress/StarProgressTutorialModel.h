#pragma once

#include "meta/starprogress/IStarProgressTutorialModel.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class IDialogsService;
class IDisposer;
class IStarProgressConfig;
class ITransactionProcessor;
class ITutorialPersistence;

/// Starts the dialogue with a main screen's first star chest, until it has been read to its end once.
class StarProgressTutorialModel final : public Implements<IStarProgressTutorialModel, IInitializable>,
                                        public TaskOwner {
public:
    StarProgressTutorialModel(const IStarProgressConfig& starProgressConfig, IDialogsService& dialogsService,
                              ITutorialPersistence& tutorialPersistence,
                              const ITransactionProcessor& transactionProcessor, IDisposer& disposer);

    void Initialize() override;

    Task<> ShowTutorial() override;

private:
    const IStarProgressConfig& _starProgressConfig;
    IDialogsService& _dialogsService;
    ITutorialPersistence& _tutorialPersistence;
    const ITransactionProcessor& _transactionProcessor;
    IDisposer& _disposer;
};

} // namespace Driftwood
