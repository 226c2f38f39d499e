#pragma once

#include "foundation/buttons/ReactiveToggle.h"
#include "foundation/panels/PanelView.h"

namespace Driftwood {

/// One view serves the map and the levels in turn, so each presenter sets all that differs between them.
class SettingsPanelView final : public PanelView {
public:
    SettingsPanelView(Node& node, const PanelConfigs& panels);

    /// In a level the panel is taller, to make room for the quit button.
    void SetSize(bool isSagaMap);
    void SetHeader(std::string_view text) { _frame.Title.SetText(text); }

    Toggle& MusicToggle() const { return _musicToggle; }
    Toggle& SoundsToggle() const { return _soundsToggle; }
    Toggle& VibrationToggle() const { return _vibrationToggle; }
    IButton& RateUsButton() const { return _rateUsButton; }
    IButton& SupportButton() const { return _supportButton; }
    IButton& QuitButton() const { return _quitButton; }
    IButton& DebugSavegameButton() const { return _debugSavegameButton; }

private:
    Kit::PanelFrame _frame;
    ReactiveToggle& _musicToggle;
    ReactiveToggle& _soundsToggle;
    ReactiveToggle& _vibrationToggle;
    ReactiveButton& _rateUsButton;
    ReactiveButton& _supportButton;
    ReactiveButton& _quitButton;
    ReactiveButton& _debugSavegameButton;
};

} // namespace Driftwood
