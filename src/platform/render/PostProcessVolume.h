#pragma once

#include "platform/core/Color.h"

namespace Driftwood {

struct Blur {
    bool Enabled = false;
    /// The blurred copy is the screen's size shifted right by this many bits.
    int Downsample = 1;
    float BlurSize = 3;
    /// Pairs of a vertical and a horizontal pass, each pair one texel wider. With 0 nothing is blurred.
    int BlurIterations = 2;
};

struct ColorGrading {
    bool Enabled = false;
    /// The picture is drawn towards this colour, as far as its alpha says.
    Color Tint{0, 0, 0, 0};
};

/// Effects on the main camera's picture, faded in together by the weight.
struct PostProcessVolume {
    float Weight = 0;
    Blur BlurSettings;
    ColorGrading Grading;
};

} // namespace Driftwood
