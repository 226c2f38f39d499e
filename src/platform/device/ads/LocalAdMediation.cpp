/*
 * Plays out rewarded videos as coroutines that journal the request, wait, and then publish the
 * outcome. A load fills a single slot, and a show empties it, so each show needs a load before it.
 * A show that succeeds publishes Displayed, RevenuePaid, RewardReceived if earned, and Hidden, in
 * that order.
 */
#include "platform/device/ads/LocalAdMediation.h"

#include "platform/Engine.h"
#include "platform/core/Errors.h"
#include "platform/device/Journal.h"
#include "platform/device/ads/VideoDialog.h"
#include "platform/di/ContainerContext.h"
#include "platform/tasks/Waits.h"

namespace Driftwood {
namespace {

constexpr const char* KService = "ads";
constexpr const char* KNetworkName = "Simulation";
constexpr double KRevenuePerVideo = 0.01;

} // namespace

void LocalAdMediation::Start(const std::string&, const std::string& userId) {
    Journal::Write(KService, "Start", {{"userId", userId}});
    Connect().Forget();
}

void LocalAdMediation::SetHasUserConsent(bool consent) {
    Journal::Write(KService, "SetHasUserConsent", {{"consent", consent}});
}

void LocalAdMediation::ShowMediationDebugger() {
    Journal::Write(KService, "ShowMediationDebugger", {{"loadedAdUnit", _loadedAdUnit.value_or("")}});
}

void LocalAdMediation::ShowRewardedAd(const std::string& adUnitId, const std::string& placement) {
    Journal::Write(KService, "ShowRewardedAd", {{"adUnit", adUnitId}, {"placement", placement}});
    Show({adUnitId, placement, KNetworkName, KRevenuePerVideo}).Forget();
}

Task<> LocalAdMediation::Connect() {
    co_await NextFrame();
    _onInitialized.Publish();
}

Task<> LocalAdMediation::Load(std::string adUnitId) {
    Journal::Write(KService, "LoadRewardedAd", {{"adUnit", adUnitId}});
    co_await DelayUnscaled(KLoadSeconds);
    // Checked after the delay, so a connection lost while loading fails the load too.
    if (!Engine::Current().IsOnline()) co_return _events.LoadFailed.Publish("No connection");
    if (_loadsFail) co_return _events.LoadFailed.Publish("No video on offer");
    _loadedAdUnit = adUnitId;
    _events.Loaded.Publish();
}

Task<> LocalAdMediation::Show(AdInfo ad) {
    // The slot is emptied whatever the outcome: with "a" loaded, showing "b" fails and "a" is gone
    // as well.
    const bool wasLoaded = std::exchange(_loadedAdUnit, std::nullopt) == ad.AdUnitIdentifier;
    if (!wasLoaded || _displaysFail) {
        co_await NextFrame();
        co_return _events.DisplayFailed.Publish("The video can't be played");
    }

    // On screen at once, so that no tap reaches the game before the video does.
    VideoDialog& dialog = _context.Transform().AddChild("VideoDialog").Add<VideoDialog>();
    // Held instead of awaited, so that Displayed and RevenuePaid go out before the result is
    // waited for.
    const Task<bool> watched = dialog.Play();
    co_await NextFrame();
    // Guarded, because an exception from a subscriber would end this coroutine with the dialog
    // still open and Hidden never published.
    RunGuarded([&] { _events.Displayed.Publish(); });
    RunGuarded([&] { _events.RevenuePaid.Publish(ad); });

    const bool rewarded = co_await watched;
    dialog.Transform().Destroy();
    Journal::Write(KService, "Hidden", {{"rewarded", rewarded}});
    if (rewarded) RunGuarded([&] { _events.RewardReceived.Publish(); });
    _events.Hidden.Publish();
}

} // namespace Driftwood
