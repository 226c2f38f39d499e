#pragma once

#include "platform/scene/Component.h"
#include "platform/tasks/Task.h"

namespace Driftwood {

struct StoreListing;

/// The simulated store's question to the buyer. It lies over the whole game, and works while that is paused.
class StoreDialog final : public View {
public:
    StoreDialog(Node& node, const StoreListing& listing);

    /// Whether the buyer agrees.
    Task<bool> Ask() const { return _answer.GetTask(); }

private:
    TaskCompletionSource<bool> _answer;
    Subscription _buyClicks;
    Subscription _cancelClicks;
};

} // namespace Driftwood
