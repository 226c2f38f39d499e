/*
 * Gives the presenter the widgets that it wires up, and the node under which it spawns the rows.
 * The buttons are handed out as IButton, so callers do not depend on the concrete button type.
 */
#pragma once

#include "foundation/panels/PanelView.h"

namespace Driftwood {

/// One prepared savegame in the panel's list.
class DebugSavegameItemView final : public View {
public:
    explicit DebugSavegameItemView(Node& node);

    IButton& Button() const { return _button; }

private:
    ReactiveButton& _button;
};

class DebugSavegamePanelView final : public PanelView {
public:
    DebugSavegamePanelView(Node& node, const PanelConfigs& panels);

    IButton& QuickSaveButton() const { return _quickSaveButton; }
    IButton& QuickLoadButton() const { return _quickLoadButton; }
    Node& SavegameListParent() const { return _savegameListParent; }

private:
    // Must stay ahead of the members below. Members are initialised in the order of declaration,
    // and the other three are built on this node.
    Node& _paper;
    ReactiveButton& _quickSaveButton;
    ReactiveButton& _quickLoadButton;
    Node& _savegameListParent;
};

} // namespace Driftwood
