/*
 * Builds the panel in code: a titled frame, two quick buttons side by side, a caption and a
 * scrolling list. The list starts out empty, and a row is only a button without text, because the
 * presenter spawns the rows and names them.
 */
#include "devtools/savegames/DebugSavegamePanelView.h"

#include "platform/text/Localization.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/StackLayout.h"

namespace Driftwood {
namespace {

ReactiveButton& AddItemButton(Node& item) {
    // The list is inset by 10 on each side, which leaves KContentWidth - 20. A row 60 narrower
    // than the content therefore has 40 to spare within it.
    item.SetSize({Theme::KContentWidth - 60, 124});
    return Kit::AddButton<ReactiveButton>(item, "_button", {.Face = Kit::ButtonColor::Wood, .Text = ""}, Place::Fill());
}

ReactiveButton& AddQuickButton(Node& paper, std::string name, Kit::ButtonColor face, std::string_view term, float x) {
    // The callers pass -195 and 195 for x. With a width of 370 and x as the centre, the buttons
    // span -380 to -10 and 10 to 380, with a gap of 20. A wider button needs new offsets.
    return Kit::AddButton<ReactiveButton>(paper, std::move(name), {.Face = face, .Text = Localize(term)},
                                          Place::Top({x, -260}, {370, 136}));
}

Node& AddList(Node& paper) {
    Node& well = Kit::AddImage(paper, "ui/inset", Place::Bottom({0, 400}, {Theme::KContentWidth, 610})).Transform();
    // The content node of the scroll view is what gets returned, not the well, so that spawned
    // rows are stacked by the layout and scroll with it.
    Node& list = well.AddChild(Place::Fill(Insets::All(10))).Add<ScrollView>().Content();
    list.Add<StackLayout>(StackLayout::Axis::Vertical, 16.0f, 22.0f);
    return list;
}

} // namespace

DebugSavegameItemView::DebugSavegameItemView(Node& node) : View(node), _button(AddItemButton(node)) {}

DebugSavegamePanelView::DebugSavegamePanelView(Node& node, const PanelConfigs& panels)
    : PanelView(node, panels.Pop),
      _paper(AddFrame(1160, Localize("debug_savegame_title")).Paper),
      _quickSaveButton(
          AddQuickButton(_paper, "_quickSaveButton", Kit::ButtonColor::Green, "debug_savegame_quick_save", -195)),
      _quickLoadButton(
          AddQuickButton(_paper, "_quickLoadButton", Kit::ButtonColor::Blue, "debug_savegame_quick_load", 195)),
      _savegameListParent(AddList(_paper)) {
    Kit::AddLabel(_paper, "_listText", Localize("debug_savegame_prepared"), Theme::KCaption,
                  Place::Top({0, -405}, {Theme::KContentWidth, 60}));
    AddCloseButton(_paper);
}

} // namespace Driftwood
