/*
 * Shows the options held by LocalDebugOptions, and rebuilds tabs and rows from scratch when they
 * may be out of date. Opening the panel, picking a tab or a change in the options sets _stale;
 * LateUpdate then does the rebuilding, so several changes in a frame cost one pass, and a closed
 * panel costs none. ListCategories has to run before ListOptions, as it may replace _category,
 * which decides the rows.
 */
#include "platform/device/debug/DebugOptionsView.h"

#include "platform/device/debug/DebugOptionRow.h"
#include "platform/device/debug/LocalDebugOptions.h"
#include "platform/text/Localization.h"
#include "platform/ui/Kit.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/StackLayout.h"

#include <algorithm>

namespace Driftwood {
namespace {

/// Under the input blocker, so that no option can replace the savegame or the level in the middle of a scene switch.
constexpr Sorting KSorting{Theme::Layers::KInputBlocker.Layer, Theme::Layers::KInputBlocker.Order - 1};
constexpr int KTabsPerRow = 4;
constexpr Vec2 KTabPitch{202, 98};
// Smaller than the pitch, which leaves gaps of 8 across and 6 down between tabs.
constexpr Vec2 KTabSize{194, 92};

Node& AddCorner(Node& canvas) {
    Kit::MakeCanvas(canvas, KSorting);
    return canvas.AddChild(Place::BottomRight({-44, 44}, Vec2::All(88)));
}

Node& AddCurtain(Node& canvas) {
    Node& curtain = canvas.AddChild(Place::Fill());
    Kit::AddShade(curtain);
    Kit::AddTapBlocker(curtain);
    return curtain;
}

ScrollView& AddList(Node& paper) {
    Node& well = Kit::AddImage(paper, "ui/inset", Place::Fill({66, 476, 66, 76})).Transform();
    auto& list = well.AddChild(Place::Fill(Insets::All(10))).Add<ScrollView>();
    list.Content().Add<StackLayout>(StackLayout::Axis::Vertical, 12.0f, 14.0f);
    return list;
}

void DestroyChildren(Node& node) {
    while (!node.Children().empty()) node.Children().back()->Destroy();
}

} // namespace

DebugOptionsView::DebugOptionsView(Node& node, const LocalDebugOptions& options)
    : Behaviour(node),
      _options(options),
      _corner(AddCorner(node)),
      _panel(AddCurtain(node)),
      _paper(Kit::AddPanelFrame(_panel, 1700, Localize("debug_options_title")).Paper),
      _tabs(_paper.AddChild(Place::Top({0, -216}))),
      _list(AddList(_paper)) {
    Kit::AddIcon(_corner, "icons/gear", Place::Center({12, -12}, Vec2::All(48))).Transform().SetAlpha(0.55f);
    const Button& open = Kit::AddTapArea(_corner, "_openButton");
    _subscriptions.push_back(open.OnClick().Subscribe([this] { SetOpen(true); }));
    _subscriptions.push_back(Kit::AddCloseButton(_paper).OnClick().Subscribe([this] { SetOpen(false); }));
    _subscriptions.push_back(options.OnChanged().Subscribe([this] {
        // The rows go at once: they call into containers that may be on their way out.
        DestroyChildren(_list.Content());
        _stale = true;
    }));
    SetOpen(false);
}

void DebugOptionsView::LateUpdate() {
    // The order of the tests matters: with the panel closed, the exchange isn't reached and _stale
    // stays set.
    if (!_panel.Active() || !std::exchange(_stale, false)) return;
    ListCategories();
    ListOptions();
}

void DebugOptionsView::SetOpen(bool open) {
    _corner.SetActive(!open);
    _panel.SetActive(open);
    // Rebuilding on opening also picks up values that have changed without a notice.
    _stale = true;
}

void DebugOptionsView::Select(const std::string& category) {
    _category = category;
    _list.ScrollToTop();
    // Left to LateUpdate, because rebuilding here would clear _tabClicks while one of its handlers
    // is still running.
    _stale = true;
}

void DebugOptionsView::ListCategories() {
    const std::vector<std::string> categories = _options.Categories();
    // Falls back to the first tab when the chosen category is gone or none was chosen yet. With no
    // categories at all the old choice is kept, and holds again if that category comes back.
    if (!categories.empty() && std::ranges::find(categories, _category) == categories.end())
        _category = categories.front();

    _tabClicks.clear();
    DestroyChildren(_tabs);
    for (int index = 0; const std::string& category : categories) {
        const auto [row, column] = std::div(index++, KTabsPerRow);
        // Columns are centred about the middle: index 5 is in row 1, column 1, so its cell is
        // (-0.5, -1), which the pitch turns into (-101, -98).
        const Vec2 cell{static_cast<float>(column) - (KTabsPerRow - 1) / 2.0f, static_cast<float>(-row)};
        const auto face = category == _category ? Kit::ButtonColor::Orange : Kit::ButtonColor::Wood;
        const Button& tab = Kit::AddButton(_tabs, "DebugCategory/" + category, {.Face = face, .Text = category},
                                           Place::Center(cell * KTabPitch, KTabSize));
        _tabClicks.push_back(tab.OnClick().Subscribe([this, category] { Select(category); }));
    }
}

void DebugOptionsView::ListOptions() {
    Node& content = _list.Content();
    DestroyChildren(content);
    // The vector is this call's own copy, so its options can be moved into the rows.
    for (DebugOption& option : _options.OptionsOf(_category)) content.AddChild().Add<DebugOptionRow>(std::move(option));
    content.Get<StackLayout>()->Arrange();
}

} // namespace Driftwood
