/*
 * Shows the star track's dialogue after the first star chest has been paid. Initialize listens for
 * that transaction unless the tutorial is already done, and ShowTutorial records completion once
 * the dialogue has ended.
 */
#include "meta/starprogress/StarProgressTutorialModel.h"

#include "economy/transactions/ITransactionProcessor.h"
#include "foundation/dialogs/IDialogsService.h"
#include "meta/starprogress/IStarProgressConfig.h"
#include "tutorials/progress/ITutorialPersistence.h"

namespace Driftwood {
namespace {

constexpr TutorialId KTutorialId = TutorialId::StarProgressReward;

bool IsStarChest(const TransactionData& transaction) {
    return transaction.Source == TransactionSource::StarProgressChestReward;
}

} // namespace

StarProgressTutorialModel::StarProgressTutorialModel(const IStarProgressConfig& starProgressConfig,
                                                     IDialogsService& dialogsService,
                                                     ITutorialPersistence& tutorialPersistence,
                                                     const ITransactionProcessor& transactionProcessor,
                                                     IDisposer& disposer)
    : _starProgressConfig(starProgressConfig),
      _dialogsService(dialogsService),
      _tutorialPersistence(tutorialPersistence),
      _transactionProcessor(transactionProcessor),
      _disposer(disposer) {}

void StarProgressTutorialModel::Initialize() {
    if (_tutorialPersistence.GetTutorialCompleted(KTutorialId).Value()) return;
    // The filter has to come before First; the other way round, any other kind of transaction
    // would use up the single chance.
    _transactionProcessor.OnTransactionCompleted().Where(&IsStarChest).First().Subscribe(_disposer, [this] {
        // The handler can't wait for the dialogue, so the task runs on by itself.
        ShowTutorial().Forget();
    });
}

Task<> StarProgressTutorialModel::ShowTutorial() {
    co_await _dialogsService.DisplayDialog(_starProgressConfig.TutorialDialog(), DialogCharacterPosition::Right);
    // Reached only when the wait ends normally. If the dialogue is cancelled or throws, the
    // tutorial stays open and the next Initialize listens again.
    _tutorialPersistence.CompleteTutorial(KTutorialId);
}

} // namespace Driftwood
