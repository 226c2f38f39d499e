/*
 * Lays out one settings panel that serves both the map and a level. The constructor creates
 * everything, including the quit and debug buttons, and leaves it to the presenter to show or hide
 * them. SetSize then chooses between two paper heights.
 */
#include "levelflow/settings/SettingsPanelView.h"

#include "levelflow/screens/MainScreenLayout.h"

namespace Driftwood {
namespace {

// The paper's height on the map and in a level. The extra 180 units make room for the quit button.
constexpr float KSagaMapSize = 900;
constexpr float KGamePlaySize = 1080;

// Rows are numbered from 0 at the top. Row 2 is centred at -240 - 304 = -544; with 152 from row to
// row and a height of 136, 16 units stay free between them.
ReactiveToggle& AddSwitchRow(Node& paper, int row, std::string name, Sprite icon, std::string_view term) {
    const Vec2 position{0, -240 - 152 * static_cast<float>(row)};
    Node& inset = Kit::AddImage(paper, "ui/inset", Place::Top(position, {Theme::KContentWidth, 136})).Transform();
    Kit::AddIcon(inset, icon, Place::Left({80, 0}, Vec2::All(96)));
    Kit::AddLabel(inset, {}, Localize(term), Theme::KHeading.LeftAligned(), Place::Left({330, 0}, {360, 90}));
    return inset.AddChild(std::move(name), Place::Right({-124, 0}, {200, 104})).Add<ReactiveToggle>();
}

/// `side` is -1 for the left one and 1 for the right.
ReactiveButton& AddLinkButton(Node& paper, float side, std::string name, Sprite icon, std::string_view term) {
    // Centred 195 to either side and 370 wide, the two buttons leave a gap of 20 units between
    // them.
    return Kit::AddButton<ReactiveButton>(paper, std::move(name),
                                          {.Face = Kit::ButtonColor::Blue, .Text = Localize(term), .Icon = icon},
                                          Place::Top({side * 195, -718}, {370, 130}));
}

} // namespace

// The frame comes first, since the rest is created on its paper. It starts at the map's height.
// The debug button is centred 64 units below the paper's lower edge and is 100 high, so it hangs
// entirely outside the paper.
SettingsPanelView::SettingsPanelView(Node& node, const PanelConfigs& panels)
    : PanelView(node, panels.Slide),
      _frame(AddFrame(KSagaMapSize, {}, "_header")),
      _musicToggle(AddSwitchRow(_frame.Paper, 0, "_musicToggle", "icons/music", "settings_music")),
      _soundsToggle(AddSwitchRow(_frame.Paper, 1, "_soundsToggle", "icons/sound", "settings_sounds")),
      _vibrationToggle(AddSwitchRow(_frame.Paper, 2, "_vibrationToggle", "icons/vibration", "settings_vibration")),
      _rateUsButton(AddLinkButton(_frame.Paper, -1, "_rateUsButton", "icons/star", "settings_rate_us")),
      _supportButton(AddLinkButton(_frame.Paper, 1, "_supportButton", "icons/mail", "settings_support")),
      _quitButton(Kit::AddButton<ReactiveButton>(
          _frame.Paper, "_quitButton",
          {.Face = Kit::ButtonColor::Red, .Text = Localize("settings_quit"), .Icon = "icons/home"},
          Place::Bottom({0, 186}, Theme::KButtonSize))),
      _debugSavegameButton(
          Kit::AddButton<ReactiveButton>(_frame.Paper, "_debugSavegameButton",
                                         {.Face = Kit::ButtonColor::Wood, .Text = Localize("settings_debug_savegame")},
                                         Place::Bottom({0, -64}, {400, 100}))) {
    // Kept in a level too, although the bars are those of the map.
    KeepClearOf(MainScreenLayout::KHudBars);
    AddCloseButton(_frame.Paper);
}

// Changes the height alone. What is placed from the top keeps its distance from the upper edge,
// and the quit button follows the lower one: its centre lies 1080 - 186 = 894 below the top in a
// level, but 714 on the map, right on the link buttons at 718. It must therefore stay hidden at
// the map's size.
void SettingsPanelView::SetSize(bool isSagaMap) {
    _frame.Paper.SetSize({Theme::KPanelWidth, isSagaMap ? KSagaMapSize : KGamePlaySize});
}

} // namespace Driftwood
