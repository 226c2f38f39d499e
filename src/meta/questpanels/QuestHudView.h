#pragma once

#include "foundation/buttons/ReactiveButton.h"

namespace Driftwood {

/// The main screen's quest button, which fills its node.
class QuestHudView final : public View {
public:
    explicit QuestHudView(Node& node);

    IButton& QuestHudButton() const { return _questHudButton; }
    void SetCanBeCompleted(bool can) { _exclamationMarkRect.SetActive(can); }
    /// Points at the button, and lets nothing else on the screen be tapped.
    void SetTutorialIsActive(bool active);

private:
    Node& _rayCastTarget;
    ReactiveButton& _questHudButton;
    Node& _exclamationMarkRect;
    Node& _tutorialArrow;
};

} // namespace Driftwood
