#pragma once

#include "foundation/panels/PanelView.h"

#include <array>

namespace Driftwood {

class LevelWinQuestProgressView;
class LevelWinStarView;

class LevelWinPanelView final : public PanelView {
public:
    LevelWinPanelView(Node& node, const PanelConfigs& panels, IAudioService& audioService);

    void SetTitle(std::string_view text) { _frame.Title.SetText(text); }
    void SetBody(std::string_view text) { _description.SetText(text); }
    void SetScore(std::string_view text) { _score.SetText(text); }
    IButton& ContinueButton() const { return _continueButton; }
    /// Behind the panel, in the middle of the screen.
    Node& FireworksLocation() const { return _fireworksLocation; }
    LevelWinQuestProgressView& QuestProgressView() const { return _questProgressView; }

    /// Empties the star sockets.
    void Reset();
    void SetScalePanelZero() { PanelRect().SetScale(0); }
    /// Pops the stars in one by one while the score counts up.
    Task<> ShowStars(int starsGained, double score, CancellationToken token);

private:
    IAudioService& _audioService;
    Node& _fireworksLocation;
    Kit::PanelFrame _frame;
    std::array<LevelWinStarView*, 3> _stars;
    Label& _description;
    Label& _score;
    ReactiveButton& _continueButton;
    LevelWinQuestProgressView& _questProgressView;
};

} // namespace Driftwood
