#pragma once

#include "foundation/dialogs/IDialogsService.h"
#include "foundation/panels/PanelView.h"

namespace Driftwood {

/// The castaway and her speech bubble, low on the screen unless that would hide what they must leave in sight (see
/// DialogSubject); then they stand right above one of those things, as large as the room there allows and, of the
/// places that allow the same size, the lowest.
class DialogsView final : public PanelView {
public:
    DialogsView(Node& node, const PanelConfigs& panels);

    /// Splits at spaces, but never inside a tag. Joining the words with single spaces gives the text back.
    static std::vector<std::string> SplitText(std::string_view text);

    IButton& ForwardButton() const { return _forwardButton; }

    Task<> ShowDialog(DialogCharacterPosition characterPosition);
    Task<> HideDialog() { return Hide().Finished(); }
    /// Starts revealing the text word by word.
    Sequence SetDialogText(std::string_view text);

private:
    class Placement;

    void StandClearOfTheSubjects();

    Node& _speaker;
    Node& _leftVersion;
    Node& _rightVersion;
    Node& _bubble;
    Label& _dialogText;
    ReactiveButton& _forwardButton;
    Placement& _placement;
};

} // namespace Driftwood
