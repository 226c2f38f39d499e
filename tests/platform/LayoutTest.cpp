#include "platform/ui/FitInParent.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/StackLayout.h"
#include "support/TestEngine.h"

namespace Driftwood {
namespace {

TEST(ScrollView, ShortensItsViewJustEnoughThatItsLowerEdgeCutsAnItem) {
    // Items from the content's top edge: [76, 576], [606, 806], [836, 1036], [1066, 1266], [1296, 1420].
    const struct {
        float height;
        float shortened;
    } cases[] = {
        {2000, 2000}, // Everything shows: there is no more to tell of.
        {920, 920},   // 84 of the third item show, and 116 are below.
        {1000, 966},  // Only 36 of it would be left below.
        {1059, 966},  // Between the third and the fourth.
        {1380, 1196}, // The last one is too short to be cut, which is left to the fourth.
    };
    TestEngine host;
    Node& view = host.AddNode().AddChild(Place::Center({}, {800, 0}));
    Node& content = view.Add<ScrollView>().Content();
    StackLayout& layout = content.Add<StackLayout>(StackLayout::Axis::Vertical, 30.0f, 76.0f);
    for (const float height : {500, 200, 200, 200, 124}) content.AddChild(Place::Center({}, {800, height}));
    layout.Arrange();
    for (const auto& [height, shortened] : cases)
        EXPECT_EQ(view.Get<ScrollView>()->HeightThatShowsMore(height, 70), shortened) << height;
}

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
