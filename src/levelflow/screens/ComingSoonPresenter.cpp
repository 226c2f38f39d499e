/*
 * Connects the panel's buttons to the store page, the support mail and closing, with subscriptions
 * that are handed to the panel's disposer.
 */
#include "levelflow/screens/ComingSoonPresenter.h"

#include "levelflow/settings/SupportLinks.h"

namespace Driftwood {

void ComingSoonPresenter::InitializeView() {
    View().ReviewButton().OnButtonClicked().Subscribe(_disposer, [this] { SupportLinks::OpenStorePage(_appConfig); });
    View().ContactUsButton().OnButtonClicked().Subscribe(
        _disposer, [this] { SupportLinks::SendSupportMail(_appConfig, _playerPrefs); });
    View().CloseButton().OnButtonClicked().Subscribe(_disposer, [this] { Close(); });
}

} // namespace Driftwood
