#pragma once

#include "platform/text/Label.h"
#include "platform/ui/Slider.h"

namespace Driftwood {

/// One resource of a quest: its icon, a bar and the count.
class QuestResourceProgressView final : public View {
public:
    static constexpr Vec2 KSize{680, 92};

    explicit QuestResourceProgressView(Node& node);

    void SetProgress(int current, int target);
    void SetComplete(bool complete) { _checkmark.SetActive(complete); }
    void SetIconSprite(Sprite icon) { _iconImage.SetSprite(icon); }
    Node& IconTransform() const { return _iconImage.Transform(); }

private:
    Slider& _progressSlider;
    Label& _progressText;
    Image& _iconImage;
    Node& _checkmark;
};

} // namespace Driftwood
