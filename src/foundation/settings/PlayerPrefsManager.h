/*
 * Gives the settings of the installation typed getters and setters over the engine's key-value
 * store. Each getter reads the store anew and each setter writes straight to it, so this class
 * holds no values of its own. Flags pass through GetBool and SetBool, which store them as
 * integers. Save covers all settings at once.
 */
#pragma once

#include "foundation/extensions/SingletonBase.h"
#include "foundation/settings/IPlayerPrefsManager.h"
#include "platform/di/Implements.h"
#include "platform/storage/StoredSettings.h"

namespace Driftwood {

class PlayerPrefsManager final : public Implements<IPlayerPrefsManager>, public SingletonBase<PlayerPrefsManager> {
public:
    // Values already stored on a device are found by these exact strings: renaming one makes its
    // setting fall back to the default there.
    static constexpr const char* GdprKey = "Gdpr.Accepted";
    static constexpr const char* MusicEnabledKey = "Audio.MusicEnabled";
    static constexpr const char* SfxEnabledKey = "Audio.SfxEnabled";
    static constexpr const char* VibrationEnabledKey = "Haptics.VibrationEnabled";
    static constexpr const char* UserIdKey = "UserInfo.Id";
    static constexpr const char* QuickSavegameKey = "Savegame.QuickSave";
    static constexpr const char* AdvertisingIdKey = "Advertising.Id";
    static constexpr const char* TestLevelKey = "LevelEditor.TestLevel";
    /// These two are followed by a product's store id.
    static constexpr const char* PurchaseTransactionKey = "Iap.LastTransaction.";
    // For a store id of gems_1 the full key is Iap.CountBefore.gems_1.
    static constexpr const char* PurchaseCountKey = "Iap.CountBefore.";

    bool GdprAccepted() const override { return GetBool(GdprKey, false); }
    void SetGdprAccepted(bool accepted) override { SetBool(GdprKey, accepted); }
    bool MusicEnabled() const override { return GetBool(MusicEnabledKey, true); }
    void SetMusicEnabled(bool enabled) override { SetBool(MusicEnabledKey, enabled); }
    bool SfxEnabled() const override { return GetBool(SfxEnabledKey, true); }
    void SetSfxEnabled(bool enabled) override { SetBool(SfxEnabledKey, enabled); }
    bool VibrationEnabled() const override {
        // Until it is set, vibration is on for iPhone and off elsewhere; the default is worked out
        // at each read and not stored.
        return GetBool(VibrationEnabledKey, Engine::Current().Platform() == RuntimePlatform::IPhonePlayer);
    }
    void SetVibrationEnabled(bool enabled) override { SetBool(VibrationEnabledKey, enabled); }
    std::string UserId() const override { return _store.GetString(UserIdKey); }
    void SetUserId(const std::string& id) override { _store.SetString(UserIdKey, id); }
    std::string QuickSavegame() const override { return _store.GetString(QuickSavegameKey); }
    void SetQuickSavegame(const std::string& savegame) override { _store.SetString(QuickSavegameKey, savegame); }
    std::string AdvertisingId() const override { return _store.GetString(AdvertisingIdKey); }
    void SetAdvertisingId(const std::string& id) override { _store.SetString(AdvertisingIdKey, id); }
    PurchaseNote LastPurchase(const std::string& storeId) const override {
        return {_store.GetString(PurchaseTransactionKey + storeId), _store.GetInt(PurchaseCountKey + storeId, 0)};
    }
    void SetLastPurchase(const std::string& storeId, const PurchaseNote& note) override {
        // The note is two entries under the same store id; set both, or a new transaction would be
        // paired with an old count.
        _store.SetString(PurchaseTransactionKey + storeId, note.TransactionId);
        _store.SetInt(PurchaseCountKey + storeId, note.PurchaseCount);
    }
    std::string TestLevelJsonString() const { return _store.GetString(TestLevelKey); }
    void SetTestLevelJsonString(const std::string& level) { _store.SetString(TestLevelKey, level); }
    void Save() override { _store.Save(); }

private:
    // The fallback goes in as 0 or 1; any stored number but 0 reads as true.
    bool GetBool(const char* key, bool fallback) const { return _store.GetInt(key, fallback) != 0; }
    void SetBool(const char* key, bool value) { _store.SetInt(key, value); }

    // Taken when this object is made, so Engine::Current() must already work by then.
    StoredSettings& _store = Engine::Current().Settings();
};

} // namespace Driftwood
