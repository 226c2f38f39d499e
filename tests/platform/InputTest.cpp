/*
 * Plays taps and drags on the test engine and checks which button hears them, then checks where
 * canvases and nodes end up on the screen. The fixture's buttons add their name to Clicked, and
 * TapAt taps and takes that text, so an empty result means that no button was clicked. Presses and
 * releases take effect as the engine steps, which is why the tests step between them.
 */
#include "platform/input/Input.h"

#include "platform/scene/Camera.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Kit.h"
#include "platform/ui/ScrollView.h"
#include "support/TestEngine.h"

namespace Driftwood {
namespace {

// In screen pixels, half of 540 by 960.
constexpr Vec2 KMiddle{270, 480};

/// On the test engine's screen a pixel is two canvas units.
struct Pointer : testing::Test {
    Node& AddCanvas(Sorting sorting = Theme::Layers::KPanel, CameraKind camera = CameraKind::Ui) {
        return Kit::MakeCanvas(Host.AddNode(), sorting, camera).Transform();
    }

    // The size is in canvas units: 200 are 100 pixels, so an unscaled button reaches 50 pixels
    // from its centre.
    Node& AddButton(Node& parent, const char* name, Vec2 position = {}) {
        Button& button = Kit::AddTapArea(parent, name, Place::Center(position, {200, 200}));
        button.OnClick().Subscribe(Lifetime, [this, name] { Clicked += name; });
        return button.Transform();
    }

    std::string TapAt(Vec2 point) {
        Host.Tap(point);
        return std::exchange(Clicked, {});
    }

    TestEngine Host;
    Disposer Lifetime;
    std::string Clicked;
};

TEST_F(Pointer, ATapGoesToWhatIsDrawnInFront) {
    Node& overlay = AddButton(AddCanvas(Theme::Layers::KToaster), "overlay");
    Node& panel = AddCanvas();
    Node& older = AddButton(panel, "older");
    Node& younger = AddButton(panel, "younger");
    // Made last but on a lower layer: the layer decides before the order of creation does.
    AddButton(AddCanvas(Theme::Layers::KDevice, CameraKind::Main), "world");

    EXPECT_EQ(TapAt(KMiddle), "overlay");
    overlay.Parent()->SetActive(false);
    EXPECT_EQ(TapAt(KMiddle), "younger");
    younger.SetScale(0);
    EXPECT_EQ(TapAt(KMiddle), "older");
    older.SetRotation(45);
    // Turned by 45 degrees, the button's corners reach 50 * 1.41 = 71 pixels along the axes, so 65
    // hits it. The point (45, 45) lies outside its slanted edge, though the unturned square would
    // have held it.
    EXPECT_EQ(TapAt(KMiddle + Vec2{65, 0}), "older");
    EXPECT_EQ(TapAt(KMiddle + Vec2{45, 45}), "world");
    Kit::AddTapBlocker(panel);
    // The blocker is in front of the older button and swallows the tap, so the world behind gets
    // nothing either.
    EXPECT_EQ(TapAt(KMiddle), "");
}

TEST_F(Pointer, APressIsNoClickIfSomethingComesBetween) {
    // Run between press and release. Moving the button by 300 units takes it 150 pixels away, well
    // out from under the pointer.
    const std::function<void(Node&)> interruptions[] = {
        [&](Node&) { Host->SetPaused(true); },
        [](Node& button) { button.SetAnchoredPosition({300, 0}); },
        [](Node& button) { Kit::AddTapBlocker(*button.Parent()); },
        [](Node& button) { button.Get<Button>()->SetIsInteractable(false); },
        [](Node& button) { button.Destroy(); },
    };
    for (const auto& interrupt : interruptions) {
        Node& canvas = AddCanvas();
        Node& button = AddButton(canvas, "button");
        Host->Pointer().Press(KMiddle);
        Host.Step();
        interrupt(button);
        Host->Pointer().Release(KMiddle);
        Host.Step();
        // The difference of the addresses is the index of the case that failed.
        EXPECT_EQ(Clicked, "") << &interrupt - interruptions;
        canvas.Destroy();
    }
}

TEST_F(Pointer, AClickHandlerMayThrowOrDestroyItsOwnButton) {
    Node& canvas = AddCanvas();
    AddButton(canvas, "below");
    Node& button = AddButton(canvas, "above");
    // Subscribed after the handler from AddButton, so the name is noted before the button is
    // destroyed.
    button.Get<Button>()->OnClick().Subscribe(Lifetime, [&button] {
        button.Destroy();
        throw std::runtime_error("broken");
    });
    int frames = 0;
    Host->OnLateUpdate().Subscribe(Lifetime, [&frames] { ++frames; });
    EXPECT_EQ(TapAt(KMiddle), "above");
    // A tap takes two frames, and both must reach their late update although the handler threw.
    EXPECT_EQ(frames, 2);
    EXPECT_THAT(Host.TakeErrors(), testing::ElementsAre("broken"));
    EXPECT_EQ(TapAt(KMiddle), "below");
}

TEST_F(Pointer, InAListAWobbleClicksAndADragScrolls) {
    Node& content = AddCanvas().AddChild(Place::Center({}, {400, 400})).Add<ScrollView>().Content();
    content.SetSize({400, 1000});
    AddButton(content, "shown", {0, 300});
    AddButton(content, "clipped", {0, -300});
    // The view is 400 units high and the content 1000, aligned at the top. That puts "clipped" 600
    // units, or 300 pixels, below the middle: exactly under this tap, but outside the view.
    EXPECT_EQ(TapAt(KMiddle - Vec2{0, 300}), "");

    // Moves in five steps, then waits two seconds so that any glide has ended before the position
    // is read.
    const auto drag = [this](float step) {
        Host->Pointer().Press(KMiddle);
        for (float frame = 1; frame <= 5; ++frame) {
            Host->Pointer().Move(KMiddle + Vec2{0, step * frame});
            Host.Step();
        }
        Host->Pointer().Release(KMiddle + Vec2{0, step * 5});
        Host.StepSeconds(2);
        return std::exchange(Clicked, {});
    };
    EXPECT_EQ(drag(1), "shown");
    EXPECT_EQ(content.AnchoredPosition().y, 0);
    EXPECT_EQ(drag(40), "");
    // The drag covers 5 * 40 = 200 pixels, or 400 units. The glide adds the rest up to the limit
    // of 1000 - 400 = 600, which brings "clipped" to the middle.
    EXPECT_EQ(content.AnchoredPosition().y, 600) << "it glides on, and stops at the end";
    EXPECT_EQ(TapAt(KMiddle), "clipped");
}

TEST_F(Pointer, ACanvasGainsHeightOnATallScreenAndKeepsClearOfTheNotch) {
    Node& safeArea = Kit::AddSafeArea(AddCanvas());
    const struct {
        ScreenInfo Screen;
        Vec2 SafeSize;
    } cases[] = {
        {{{540, 960}}, {1080, 1920}}, {{{540, 1170}, {.Top = 50}}, {1080, 2240}}, {{{720, 960}}, {1440, 1920}}};
    // At two units a pixel the tall screen gives 1170 * 2 = 2340, less 50 * 2 for the notch: 2240.
    // The wide one gains width instead, 720 * 2 = 1440.
    for (const auto& [screen, size] : cases) {
        Host->SetScreen(screen);
        Host.Step();
        EXPECT_LT((safeArea.Size() - size).Length(), 0.1) << screen.Size.y;
        EXPECT_NEAR(ScreenPositionOf(safeArea).y, screen.SafeArea().Center().y, 0.1);
    }
}

TEST_F(Pointer, ANodeKeepsItsPlaceOnScreenWhenItMovesFromTheWorldToACanvas) {
    Camera& camera = Host->World().GetCamera(CameraKind::Main);
    camera.SetOrthographicSize(5);
    camera.Transform().SetPosition({1, -2});
    Node& tile = Host.AddNode().AddChild(Place::Center({2, 1}));
    const Vec2 seen = ScreenPositionOf(tile);
    tile.SetParent(AddCanvas(Theme::Layers::KHud, CameraKind::Main), true);
    // The zoom would shift a node that was still in the world, whereas the canvas stays fixed to
    // the screen.
    camera.SetOrthographicSize(12);
    EXPECT_LT((ScreenPositionOf(tile) - seen).Length(), 0.1);
}

} // namespace
} // namespace Driftwood
