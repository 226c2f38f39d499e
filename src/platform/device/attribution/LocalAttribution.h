/*
 * Declares an implementation of IAttributionSdk whose one field, the install id, is written by a
 * task that Start sets off and read through InstallId.
 */
#pragma once

#include "platform/device/attribution/IAttributionSdk.h"
#include "platform/di/Implements.h"

namespace Driftwood {

/// Stands in for the attribution service. Its ids are made up from the device's.
class LocalAttribution final : public Implements<IAttributionSdk>, public TaskOwner {
public:
    void Start(const AttributionSettings& settings, AttributionEnvironment environment,
               bool allowSuppressLogLevel) override;
    void SetEnabled(bool enabled) override;
    void AddSessionCallbackParameter(const std::string& name, const std::string& value) override;
    void SetDeviceToken(const std::string& pushToken) override;
    void TrackEvent(const AttributionEvent& event) override;
    void TrackAdRevenue(const AttributionAdRevenue& revenue) override;

    // Returns what is there at the moment and doesn't wait, so a caller that needs the id has to
    // ask again while this is empty.
    std::string InstallId() const override { return _installId; }
    std::string IosAdvertisingId() const override;
    Task<std::string> AndroidAdvertisingId() override;

private:
    Task<> FetchInstallId();

    std::string _installId;
};

} // namespace Driftwood
