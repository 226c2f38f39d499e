#pragma once

#include <string>

namespace Driftwood {

/// A store purchase that the game set out to grant, and how often its product had been bought before it.
struct PurchaseNote {
    std::string TransactionId;
    int PurchaseCount = 0;
};

/// What belongs to the installation and not to the savegame. A change is on disk after the next Save().
class IPlayerPrefsManager {
public:
    virtual ~IPlayerPrefsManager() = default;

    virtual bool GdprAccepted() const = 0;
    virtual void SetGdprAccepted(bool accepted) = 0;
    virtual bool MusicEnabled() const = 0;
    virtual void SetMusicEnabled(bool enabled) = 0;
    virtual bool SfxEnabled() const = 0;
    virtual void SetSfxEnabled(bool enabled) = 0;
    virtual bool VibrationEnabled() const = 0;
    virtual void SetVibrationEnabled(bool enabled) = 0;
    virtual std::string UserId() const = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual std::string QuickSavegame() const = 0;
    virtual void SetQuickSavegame(const std::string& savegame) = 0;
    virtual std::string AdvertisingId() const = 0;
    virtual void SetAdvertisingId(const std::string& id) = 0;
    virtual PurchaseNote LastPurchase(const std::string& storeId) const = 0;
    virtual void SetLastPurchase(const std::string& storeId, const PurchaseNote& note) = 0;
    /// Throws if the settings can't be written.
    virtual void Save() = 0;
};

} // namespace Driftwood
