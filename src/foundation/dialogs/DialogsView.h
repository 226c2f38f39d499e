#pragma once

#include "foundation/dialogs/IDialogsService.h"
#include "foundation/panels/PanelView.h"

namespace Driftwood {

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
    Node& _leftVersion;
    Node& _rightVersion;
    Label& _dialogText;
    ReactiveButton& _forwardButton;
};

} // namespace Driftwood
