#include "platform/ui/FitInParent.h"
#include "support/TestEngine.h"

namespace Driftwood {
namespace {

TEST(FitInParent, ShrinksANodeAndItsMarginIntoItsParentButNeverGrowsIt) {
    const struct {
        Place place;
        float scale;
    } cases[] = {
        {Place::Center({}, {940, 900}), 1},
        {Place::Center({}, {940, 1230}), 1},     // With the margin above, as high as the parent, and a margin below.
        {Place::Center({}, {940, 1410}), 0.88f}, // (1320 / 2) / (1410 / 2 + 45)
        {Place::Center({0, 100}, {940, 1310}), 0.8f}, // (1320 / 2 - 100) / (1310 / 2 + 45)
        {Place::Center({}, {1200, 900}), 0.9f},       // As wide as the parent would take it.
    };
    TestEngine host;
    Node& parent = host.AddNode().AddChild(Place::Center({}, {1080, 1320}));
    for (const auto& [place, scale] : cases) {
        Node& node = parent.AddChild(place);
        node.Add<FitInParent>(Insets{.Top = 45});
        host.Step();
        EXPECT_NEAR(node.Scale().y, scale, 1e-4) << place.Size.y;
        node.SetActive(false);
    }
}

} // namespace
} // namespace Driftwood
