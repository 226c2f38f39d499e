/*
 * Runs the services for panels, dialogs, toasts, blocked input and sound together in a small
 * engine. The fixture binds them in a root container and puts the presenter of panel A into a
 * child scene, so that a test can destroy the scene while the services and the other panels live
 * on. Tests open panels through the registry, tap the screen and step time until the transitions
 * are over. Then they look at what is open, blurred, blocked or written on the screen.
 */
#include "app/BindingExtensions.h"
#include "foundation/audio/AudioService.h"
#include "foundation/camera/BlurService.h"
#include "foundation/dialogs/DialogsService.h"
#include "foundation/extensions/Colors.h"
#include "foundation/input/RaycastBlockerService.h"
#include "foundation/logging/TransientLogger.h"
#include "foundation/panels/PanelManagementService.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "foundation/toaster/ToasterMessageModel.h"
#include "foundation/toaster/ToasterMessagePresenter.h"
#include "platform/assets/ConfigReader.h"
#include "platform/scene/Stage.h"
#include "support/TestEngine.h"

namespace Driftwood {
namespace {

// A tap here reaches the open sheet or dialog, and a hit test here shows whether anything still
// catches input.
constexpr Vec2 KMiddle{270, 480};

/// Any tap closes it.
template <char KName>
struct Sheet : PanelView {
    // A slides while B and C pop, so both kinds of transition are covered.
    Sheet(Node& node, const PanelConfigs& panels) : PanelView(node, KName == 'A' ? panels.Slide : panels.Pop) {
        SetCloseButton(Kit::AddTapArea<ReactiveButton>(node, "_closeButton"));
    }
};

template <class TView>
struct SheetPresenter : PanelPresenter<TView> {
    SheetPresenter(IViewPool<TView>& pool, IDisposer& disposer) : PanelPresenter<TView>(pool, disposer) {}
    void InitializeView() override {
        // The base class depends on TView, so its members are found only through this->. The
        // subscription is tied to the presenter's disposer.
        this->View().CloseButton().OnButtonClicked().Subscribe(this->_disposer, [this] { this->Close(); });
    }
};

using A = Sheet<'A'>;
using B = Sheet<'B'>;
using C = Sheet<'C'>;

/// The foundation's own services, with panel A in a scene's container and B and C in the root.
struct Panels : testing::Test {
    Panels() {
        Root.BindInstance(Configs);
        BindInterfacesToInstance(Root, Sounds);
        BindInterfacesToInstance(Root, PlayerPrefsManager::Instance());
        BindInterfacesAsTransientTo<TransientLogger>(Root);
        BindAsSingle<GameCameraView>(Root);
        BindPrefab<RaycastBlockerView>(Root);
        BindAll<AudioPlayer, AudioService, BlurService, RaycastBlockerService, PanelManagementService, DialogsService,
                ToasterMessageModel, ToasterMessagePresenter, SheetPresenter<B>, SheetPresenter<C>>();
        BindPools<A, B, C, DialogsView, ToasterMessageView>();
        Root.Run();
        // Only the presenter of A belongs to the scene. The pool of its views is bound in the
        // root, so it is still there when the scene is destroyed.
        BindAsSingle<SheetPresenter<A>>(Scene.GetContainer());
        Scene.GetContainer().Run();
    }

    template <class... T>
    void BindAll() {
        (BindAsSingle<T>(Root), ...);
    }
    template <class... T>
    void BindPools() {
        (BindViewPool<T>(Root), ...);
    }

    IPanelManagementService& Registry() { return Root.Resolve<IPanelManagementService>(); }
    bool IsBlocked() { return Root.Resolve<IRaycastBlockerService>().IsBlocked(); }
    float Blur() { return Host->World().PostProcess().Weight; }

    /// The letters of the panels that are open once all transitions are over.
    std::string Settled() {
        // Long enough for one panel to leave and another to come in. No block may be left by then,
        // and each call checks that as well.
        Host.StepSeconds(1.5);
        EXPECT_FALSE(IsBlocked());
        std::string letters;
        // The type's name spells the template argument as a quoted character, so the letter stands
        // right after the first quote.
        for (const PanelType type : Registry().OpenPanels()) letters += type.Name()[type.Name().find('\'') + 1];
        return letters;
    }

    std::string AfterATap() {
        Host.Tap(KMiddle);
        return Settled();
    }

    std::string TextOnScreen() {
        std::string text;
        // Joins all labels without a separator, so a text left over from an earlier view would
        // show up in the comparison.
        for (const PlacedNode& placed : Host->World().Arrange())
            if (const Label* label = placed.Source->Get<Label>()) text += label->Text();
        return text;
    }

    // Members are initialized in the order they are declared, so the engine has to come before the
    // contexts made in it, and the root context before the scene that refers to it.
    TestEngine Host;
    PanelConfigs Configs{ConfigReader::Open("panels")};
    AudioConfig Sounds{ConfigReader::Open("audio")};
    ContainerContext& RootContext = Host.AddContext();
    Container& Root = RootContext.GetContainer();
    ContainerContext& Scene = Host.AddContext(&RootContext);
};

TEST_F(Panels, TransitionsBlockInputAndBlurEvenInAPausedGame) {
    std::string trace;
    Disposer lifetime;
    const auto watch = [&](const Stream<PanelType>& event, const char* name) {
        // The name is captured by value, because the parameter is gone by the time an event
        // arrives.
        event.Subscribe(lifetime,
                        [&, name] { trace += fmt::format("{}:{} ", name, IsBlocked() ? "blocked" : "free"); });
    };
    watch(Registry().OnBeforeOpen(), "opening");
    watch(Registry().OnOpened(), "opened");
    watch(Registry().OnBeforeClose(), "closing");
    watch(Registry().OnClosed(), "closed");
    // Game time stands still for the whole test, so transitions must not depend on it.
    Host->SetTimeScale(0);
    for (int round = 0; round < 2; ++round) {
        // Closing a panel that isn't open and opening one twice must add nothing to the trace.
        Registry().Close<A>();
        Registry().Open<A>();
        Registry().Open<A>();
        Host.Step(5);
        EXPECT_EQ(AfterATap(), "A");
        EXPECT_EQ(Blur(), 1);
        EXPECT_EQ(AfterATap(), "");
        EXPECT_EQ(Blur(), 0);
        // Input is blocked before a transition is announced and free again when its end is.
        // Emptying the trace lets the second round show that the first left nothing behind.
        EXPECT_EQ(std::exchange(trace, {}), "opening:blocked opened:free closing:blocked closed:free ");
    }
}

TEST_F(Panels, HiddenPanelsReturnInReverseOrder) {
    Registry().Open<A>();
    Settled();
    Registry().OpenAndReturn<B>();
    // A has to leave before B comes in. Until only B is listed as open, input stays blocked and
    // the blur stays full, so the background doesn't flash sharp between the two.
    while (Registry().OpenPanels() != std::vector{PanelType::Of<B>()}) {
        ASSERT_TRUE(IsBlocked()) << "the buttons of a panel that is stepping aside must be dead";
        ASSERT_EQ(Blur(), 1);
        Host.Step();
    }
    EXPECT_EQ(Settled(), "B");
    // C hides B just as B has hidden A, so the taps bring back B first and then A.
    Registry().OpenAndReturn<C>();
    EXPECT_EQ(Settled(), "C");
    EXPECT_EQ(AfterATap(), "B");
    EXPECT_EQ(AfterATap(), "A");
    EXPECT_EQ(AfterATap(), "");
}

TEST_F(Panels, WhatIsWaitingToReturnSurvivesClosingAllButNotItsScene) {
    // Each case begins with B open and A waiting behind it. Closing all panels lets A return, at
    // once or after C, whereas clearing the stack or destroying A's scene leaves B open with
    // nothing to follow.
    const struct {
        std::function<void()> Action;
        const char* Open;
        const char* AfterClosing;
    } cases[] = {
        {[&] { Registry().CloseAllPanels(); }, "A", ""},
        {[&] { Registry().CloseAllPanelsAndOpen<C>(); }, "C", "A"},
        {[&] { Registry().ClearPanelStack(); }, "B", ""},
        {[&] { Scene.Transform().Destroy(); }, "B", ""},
    };
    // The case that destroys the scene has to stay last, because A can't be opened after it.
    for (const auto& [action, open, afterClosing] : cases) {
        Registry().Open<A>();
        Settled();
        Registry().OpenAndReturn<B>();
        Settled();
        action();
        EXPECT_EQ(Settled(), open);
        EXPECT_EQ(AfterATap(), afterClosing);
    }
}

TEST_F(Panels, ASceneThatGoesMidTransitionLeavesNoBlockAndNoPanel) {
    Registry().Open<A>();
    Settled();
    Registry().Open<A>();
    // No frame is stepped between opening and destroying. Settled() checks that the block has
    // gone, and the hit test that no view is left to catch taps.
    Scene.Transform().Destroy();
    EXPECT_EQ(Settled(), "");
    EXPECT_EQ(Host->World().HitTest(KMiddle), nullptr);
    // The registry still works, and as A is not waiting behind B, the tap leaves nothing open.
    Registry().OpenAndReturn<B>();
    EXPECT_EQ(Settled(), "B");
    EXPECT_EQ(AfterATap(), "");
}

TEST_F(Panels, APresenterRegistersOnceAndAnotherOfItsTypeIsRefused) {
    auto& presenter = Root.Resolve<SheetPresenter<B>>();
    Disposer lifetime;
    // The presenter is registered already, so this call must change nothing; otherwise disposing
    // its lifetime would remove the first registration.
    Registry().Register(presenter, lifetime);
    lifetime.Dispose();
    Registry().Open<B>();
    EXPECT_EQ(Settled(), "B");

    Disposer other;
    SheetPresenter<B> rival{Root.Resolve<IViewPool<B>>(), other};
    EXPECT_THROW(Registry().Register(rival, other), std::logic_error);
    // The refused rival must not take the real presenter's registration with it: the open B still
    // closes and can be opened again.
    other.Dispose();
    EXPECT_EQ(AfterATap(), "");
    Registry().Open<B>();
    EXPECT_EQ(Settled(), "B");
}

TEST_F(Panels, TheBlockerStaysUpUntilItsLastLiveIdIsGone) {
    auto& blocker = Root.Resolve<IRaycastBlockerService>();
    const int dropped = blocker.Block();
    blocker.ClearAll();
    const int first = blocker.Block();
    // This id was made invalid by ClearAll(). Removing it must not lift the block that was taken
    // afterwards.
    blocker.Remove(dropped);
    // A block that is taken and given back at once leaves the first one in place.
    blocker.Remove(blocker.Block());
    EXPECT_NE(Host->World().HitTest(KMiddle), nullptr);
    blocker.Remove(first);
    EXPECT_EQ(Host->World().HitTest(KMiddle), nullptr);
}

TEST_F(Panels, ADialogsFirstTapFinishesThePageAndTheSecondTurnsIt) {
    auto& dialogs = Root.Resolve<IDialogsService>();
    const Task<> dialog = dialogs.DisplayDialog({"one two three", "four"}, DialogCharacterPosition::Left);
    // Just after the box has come in, only the first word is written. Each word brings a space
    // with it, hence the one at the end.
    Host.StepSeconds(Configs.Dialog.AnimateInDuration() + 0.05);
    EXPECT_EQ(TextOnScreen(), "one ");
    // The first tap writes out the rest of the page without turning it.
    Host.Tap(KMiddle);
    EXPECT_EQ(TextOnScreen(), "one two three ");
    // A dialog isn't a panel, so the registry lists nothing open while the second page is showing.
    EXPECT_EQ(AfterATap(), "");
    EXPECT_EQ(TextOnScreen(), "four ");
    EXPECT_TRUE(dialogs.Showing());
    // The second page has been written out in the meantime, so a single tap ends the dialog and
    // completes its task.
    AfterATap();
    EXPECT_TRUE(dialog.Succeeded());
    EXPECT_FALSE(dialogs.Showing());
    EXPECT_EQ(TextOnScreen(), "");
}

TEST_F(Panels, ADialogsTextKeepsClearOfEverythingElseInItsBox) {
    const Task<> dialog = Root.Resolve<IDialogsService>().DisplayDialog({"A page"}, DialogCharacterPosition::Right);
    Host.StepSeconds(Configs.Dialog.AnimateInDuration() + 0.05);
    const std::span<const PlacedNode> arranged = Host->World().Arrange();
    const auto bounds = [](const PlacedNode& placed) {
        return placed.Where.LocalToScreen.BoundsOf(placed.Where.LocalRect);
    };
    int texts = 0;
    for (const PlacedNode& text : arranged) {
        if (!text.Source->Get<Label>()) continue;
        ++texts;
        // Only nodes with the same parent are compared, since the box around the text naturally
        // overlaps it.
        for (const PlacedNode& other : arranged)
            if (&other != &text && other.Source->Parent() == text.Source->Parent())
                EXPECT_FALSE(bounds(other).Overlaps(bounds(text))) << other.Source->Name();
    }
    // Without this count the test would also pass if no label were found.
    EXPECT_EQ(texts, 1);
}

TEST(DialogsView, SplitsAtSpacesButNotInsideATag) {
    // Two spaces in a row give an empty word between them, so nothing is lost. A space between <
    // and > doesn't split, which keeps the sprite tag whole, and a < that is never closed holds
    // the rest together as one word.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"", {""}},
        {"a  b", {"a", "", "b"}},
        {"a <color=#FF0000>b c</color> >", {"a", "<color=#FF0000>b", "c</color>", ">"}},
        {R"(a <sprite="S" name="x">b c)", {"a", R"(<sprite="S" name="x">b)", "c"}},
        {"a <b c d", {"a", "<b c d"}},
    };
    for (const auto& [text, words] : cases) EXPECT_EQ(DialogsView::SplitText(text), words);
}

TEST_F(Panels, ANewToastReplacesTheOldOneAtAnyMoment) {
    auto& toaster = Root.Resolve<IToasterMessageModel>();
    // The old toast has come in, stood for its one second and is halfway out.
    const double leaving = Configs.Toaster.AnimateInDuration() + 1 + Configs.Toaster.AnimateOutDuration() / 2;
    for (const double after : {0.1, 0.8, leaving}) {
        toaster.Show("old", 1);
        Host.StepSeconds(after);
        EXPECT_EQ(TextOnScreen(), "old");
        toaster.Show("new", 2);
        // This outlasts the old toast's time, so a timer left over from it would have taken the
        // new one away by now.
        Host.StepSeconds(2.2);
        EXPECT_EQ(TextOnScreen(), "new") << after;
        // A toast neither catches taps nor counts as an open panel.
        EXPECT_EQ(Host->World().HitTest(KMiddle), nullptr);
        EXPECT_FALSE(Registry().AnyPanelsOpen().Value());
        Host.StepSeconds(0.5);
        EXPECT_EQ(TextOnScreen(), "") << after;
    }
}

TEST_F(Panels, ADisabledButtonIsGreyAndSilentAndGetsItsColourBack) {
    Node& canvas = Kit::MakeCanvas(Host.AddNode(), Theme::Layers::KHud).Transform();
    auto& button = Kit::AddButton<ReactiveButton>(canvas, "_button", {}, Place::Center({}, Theme::KButtonSize));
    std::string trace;
    const Subscription clicks = button.OnButtonClicked().Subscribe([&] { trace += "click "; });
    const Subscription refusals = button.OnButtonClickedNonInteractable().Subscribe([&] { trace += "refused "; });
    button.SetInteractable(false);
    // A colour set while the button is disabled stays hidden behind the grey and shows once the
    // button is enabled.
    button.SetColor(Theme::KGold);
    // The refused tap is reported on its own stream and makes no sound.
    Host.Tap(KMiddle);
    EXPECT_EQ(button.Parts().TargetGraphic->GetColor(), Colors::DisableButton);
    EXPECT_THAT(Host.Audio.RecentClips, testing::IsEmpty());
    button.SetInteractable(true);
    Host.Tap(KMiddle);
    EXPECT_EQ(button.Parts().TargetGraphic->GetColor(), Theme::KGold);
    EXPECT_THAT(Host.Audio.RecentClips, testing::SizeIs(1));
    EXPECT_EQ(trace, "refused click ");
}

TEST_F(Panels, SoundsFollowTheSwitchesAndClampTheirIndex) {
    auto& audio = Root.Resolve<IAudioService>();
    const auto& clips = Sounds.GetSfxClipSettings(SfxClipType::TileMatch)->AudioClips;
    audio.SetMusicEnabled(false);
    audio.SetMuteAll(true);
    audio.PlaySfx(SfxClipType::Star);
    audio.SetMuteAll(false);
    audio.PlaySfx(SfxClipType::None);
    // An index below the range plays the first clip and one above it the last.
    audio.PlaySfx(SfxClipType::TileMatch, -1);
    audio.PlaySfx(SfxClipType::TileMatch, 99);
    audio.SetSfxEnabled(false);
    audio.PlaySfx(SfxClipType::Star);
    // Of the five calls only the two with an index are heard: one Star falls into the mute, None
    // has no sound, and the other Star comes after the effects were switched off.
    EXPECT_THAT(Host.Audio.RecentClips, testing::ElementsAre(clips.front().Name(), clips.back().Name()));
    EXPECT_FALSE(Host.Audio.MusicPlaying);
}

} // namespace
} // namespace Driftwood
