/*
 * Plays rewarded videos in a running game against a local ad mediation whose loads and displays
 * can be made to fail. The fixture waits for a first video, and the tests then play it, close it
 * or use it up and move time on by stepping frames. They check the state that the ad service
 * publishes, the result of the play task, and the journal, from which the delays between load
 * requests are worked out.
 */
#include "economy/ads/AdButtonController.h"
#include "economy/ads/AdReactiveButton.h"
#include "economy/ads/IAdService.h"
#include "foundation/time/IPauseService.h"
#include "platform/device/ads/LocalAdMediation.h"
#include "platform/device/ads/VideoDialog.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Kit.h"
#include "support/Game.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Driftwood {
namespace {

using enum RewardedVideoState;
using testing::ElementsAre;

class RewardedVideo : public testing::Test {
protected:
    // A video is loaded before each test body runs, so PlayAd can be called straight away.
    RewardedVideo() { WaitFor(Available); }

    void WaitFor(RewardedVideoState state) {
        _game.StepUntil([&] { return _ads.VideoState().Value() == state; }, "a video state", 100);
    }
    // Counts sixty steps to a second and drops the fraction of a step: 9.5 seconds are 570 steps.
    void StepSeconds(double seconds) { _game.Step(static_cast<int>(seconds * 60)); }
    void CloseVideo() { _game.Press("VideoDialog/_closeButton"); }
    bool IsMuted() { return _game.Audio().MusicGain == 0 && _game.Audio().EffectsGain == 0; }

    /// Plays the loaded video away, so that the next one has to be loaded.
    void UseUpVideo() {
        // Nobody waits for this result. The video is closed at once, so what matters is only that
        // it is gone.
        _ads.PlayAd(AdPlacement::Revive).Forget();
        CloseVideo();
    }

    /// The whole seconds between each failed load and the next request.
    std::vector<int> RetryDelays() {
        std::vector<int> delays;
        std::optional<DateTime> previous;
        for (const Json& line : _game.JournalOf("ads")) {
            // A video that was shown ends the series, so the request after it isn't taken for a
            // retry.
            if (line["call"] == "Hidden") previous.reset();
            if (line["call"] != "LoadRewardedAd") continue;
            const DateTime time = *DateTime::Parse(line["time"].get<std::string>());
            // Two requests lie one failed load and one pause apart, so the load time is taken off;
            // rounding absorbs the odd frame.
            if (previous)
                delays.push_back(std::lround((time - *previous).TotalSeconds() - LocalAdMediation::KLoadSeconds));
            previous = time;
        }
        return delays;
    }

    Game _game;
    IAdService& _ads = _game.Resolve<IAdService>();
    LocalAdMediation& _mediation = _game.Resolve<LocalAdMediation>();
};

TEST_F(RewardedVideo, RewardsOnlyAVideoWatchedToItsEndAndMutesThePausedGameMeanwhile) {
    // The pause stays on for the whole test, so the video has to run, close and complete its task
    // while the game stands still.
    _game.Resolve<IPauseService>().Pause();
    std::vector<AdPlacement> watched;
    const Subscription watch = _ads.OnAdWatchSuccess().Subscribe([&](AdPlacement at) { watched.push_back(at); });

    // Closing 0.3 seconds before the end fails and closing 0.1 seconds after it succeeds. In both
    // cases the task stays open, and the sound off, until the dialog is closed.
    const std::pair<double, AdResult> cases[] = {{VideoDialog::KSeconds - 0.3, AdResult::Failed},
                                                 {VideoDialog::KSeconds + 0.1, AdResult::Success}};
    for (const auto& [seconds, expected] : cases) {
        WaitFor(Available);
        const Task<AdResult> play = _ads.PlayAd(AdPlacement::BombPowerUp);
        StepSeconds(seconds);
        EXPECT_TRUE(IsMuted());
        EXPECT_FALSE(play.IsDone());

        CloseVideo();
        ASSERT_TRUE(play.IsDone());
        EXPECT_EQ(play.Result(), expected);
        EXPECT_FALSE(IsMuted());
    }
    // Both rounds played a video, but only the one watched to its end may be published.
    EXPECT_THAT(watched, ElementsAre(AdPlacement::BombPowerUp));
}

TEST_F(RewardedVideo, GoesThroughAllStatesAndDropsTheTimeOutWhenOffline) {
    std::vector<RewardedVideoState> states;
    const Subscription watch = _ads.VideoState().Subscribe([&](RewardedVideoState state) { states.push_back(state); });

    _mediation.SetLoadsFail(true);
    UseUpVideo();
    // The fifteen seconds offline are longer than the time-out, yet they must not add a
    // NotAvailable to the list.
    _game.SetOnline(false);
    StepSeconds(15);
    // Offline, the task is already complete when PlayAd returns, so its result can be read without
    // a step.
    EXPECT_EQ(_ads.PlayAd(AdPlacement::Revive).Result(), AdResult::Failed);
    // The time-out starts afresh here: the state is still Loading after 9.5 seconds and has become
    // NotAvailable after 10.5.
    _game.SetOnline(true);
    StepSeconds(9.5);
    EXPECT_EQ(_ads.VideoState().Value(), Loading);
    StepSeconds(1);
    _mediation.SetLoadsFail(false);
    WaitFor(Available);

    // The first entry is the state at the time of subscribing, which is delivered at once.
    EXPECT_THAT(states, ElementsAre(Available, Loading, NoInternet, Loading, NotAvailable, Available));
}

TEST_F(RewardedVideo, RetriesEverMoreSlowlyUntilALoadSucceeds) {
    _mediation.SetLoadsFail(true);
    UseUpVideo();
    // The first six pauses add up to 2 + 4 + 8 + 16 + 32 + 64 = 126 seconds without the loads. The
    // request that succeeds comes after a seventh, which stays at 64.
    StepSeconds(140);
    _mediation.SetLoadsFail(false);
    WaitFor(Available);

    _mediation.SetLoadsFail(true);
    // The success has reset the pause, so this series begins with 2 seconds again.
    UseUpVideo();
    StepSeconds(3);
    EXPECT_THAT(RetryDelays(), ElementsAre(2, 4, 8, 16, 32, 64, 64, 2));
}

TEST_F(RewardedVideo, AVideoThatCannotBeShownFailsAndAnotherIsLoaded) {
    _mediation.SetDisplaysFail(true);
    const Task<AdResult> play = _ads.PlayAd(AdPlacement::Revive);
    _game.Step(2);
    // No dialog is closed here: a failed display has to complete the task by itself, or its caller
    // would wait forever.
    ASSERT_TRUE(play.IsDone());
    EXPECT_EQ(play.Result(), AdResult::Failed);
    WaitFor(Available);
}

TEST_F(RewardedVideo, AButtonFollowsTheStateAndRewardsNobodyWhoIsGone) {
    Node& canvas = Engine::Current().World().Root().AddChild();
    Kit::MakeCanvas(canvas, Theme::Layers::KDialog);
    auto& button =
        Kit::AddButton<AdReactiveButton>(canvas, "Test/ad", {.Text = "Watch"}, Place::Center({}, Theme::KButtonSize));
    Disposer lifetime;
    int rewards = 0;
    _game.Resolve<IAdButtonControllerFactory>().Create(button, AdPlacement::Revive, [&] { ++rewards; }, lifetime);

    _game.Press("Test/ad");
    // The button goes dead while its video plays, so a second press can't start another.
    EXPECT_FALSE(button.Interactable());
    StepSeconds(VideoDialog::KSeconds + 1);
    CloseVideo();
    EXPECT_EQ(rewards, 1);

    _game.Press("Test/ad");
    // The owner goes away in the middle of the video. The video can still be watched and closed,
    // but the callback must not run any more.
    lifetime.Dispose();
    StepSeconds(VideoDialog::KSeconds + 1);
    CloseVideo();
    EXPECT_EQ(rewards, 1);
}

} // namespace
} // namespace Driftwood
