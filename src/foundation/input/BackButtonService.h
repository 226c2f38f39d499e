#pragma once

#include "platform/di/Implements.h"
#include "platform/reactive/Stream.h"

namespace Driftwood {

class IBackButtonService {
public:
    virtual ~IBackButtonService() = default;

    virtual const Stream<>& OnBackButtonPressed() const = 0;
};

/// The back key closes no panel: it always sends the application to the background.
class BackButtonService final : public Implements<IBackButtonService, ITickable> {
public:
    const Stream<>& OnBackButtonPressed() const override { return _onBackButtonPressed; }
    void Tick() override;

private:
    static void MoveTaskToBackground();

    Subject<> _onBackButtonPressed;
};

} // namespace Driftwood
