#pragma once

#include "platform/ui/Image.h"

namespace Driftwood {

/// A goal's icon on its own. It is pooled with the level, which spawns none.
class LevelGoalParticleView final : public View {
public:
    explicit LevelGoalParticleView(Node& node) : View(node), _image(node.Add<Image>()) {}

    void SetSprite(Sprite sprite) { _image.SetSprite(sprite); }

private:
    Image& _image;
};

} // namespace Driftwood
