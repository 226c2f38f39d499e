#pragma once

#include "platform/device/notifications/INotificationCenter.h"
#include "platform/di/Implements.h"

namespace Driftwood {

/// Stands in for the device's notifications. The scheduled ones are kept in a file; one that came due while the
/// game was away is in the tray by the time the game hears of its return.
class LocalNotificationCenter final : public Implements<INotificationCenter, IInitializable, ITickable> {
public:
    static constexpr const char* KFileName = "notifications.json";

    explicit LocalNotificationCenter(IDisposer& disposer);

    void Initialize() override { DeliverDue(); }
    void Tick() override { DeliverDue(); }

    void RegisterChannel(const NotificationChannel& channel) override;
    int Send(const DeviceNotification& notification, const std::string& channelId) override;
    void CancelScheduled(int id) override;
    void CancelAllDisplayed() override;
    const Stream<SentNotification>& OnReceived() const override { return _onReceived; }
    /// There is no tray to tap on a desktop.
    std::optional<SentNotification> LastIntent() const override { return std::nullopt; }

    const std::vector<SentNotification>& Scheduled() const { return _scheduled; }
    int DisplayedCount() const { return _displayedCount; }

private:
    void Load();
    void Store() const;
    void DeliverDue();

    std::vector<SentNotification> _scheduled;
    int _lastId = 0;
    int _displayedCount = 0;
    Subject<SentNotification> _onReceived;
};

} // namespace Driftwood
