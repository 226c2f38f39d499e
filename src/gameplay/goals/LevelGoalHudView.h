#pragma once

#include "platform/assets/Sprite.h"
#include "platform/scene/Component.h"

#include <string_view>

namespace Driftwood {

class Image;
class Label;

/// The level's goal counter, centred on its node. The quest counter joins it in the levels that have one.
class LevelGoalHudView final : public View {
public:
    explicit LevelGoalHudView(Node& node);

    Node& PunchTransform() const { return _punchTransform; }
    Node& QuestPunchTransform() const { return _questPunchTransform; }

    void SetAmountText(std::string_view text);
    void SetQuestGoalVisible(bool visible);
    void SetQuestIcon(Sprite icon);
    void SetQuestAmountText(std::string_view text);

private:
    Node& _punchTransform;
    Label& _goalText;
    Node& _questPunchTransform;
    Image& _questIcon;
    Label& _questText;
};

} // namespace Driftwood
