#include "platform/device/store/PurchaseLedger.h"

#include "platform/Engine.h"
#include "platform/assets/ConfigReader.h"
#include "platform/core/Clock.h"
#include "platform/core/Json.h"
#include "platform/core/Saturating.h"
#include "platform/device/Journal.h"
#include "platform/storage/IFiles.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Driftwood {
namespace {

PurchaseLedger::Purchases ReadPurchases(const ConfigReader& reader) {
    PurchaseLedger::Purchases purchases;
    for (const auto& [productId, transactionId] : reader.Members())
        purchases[productId] = transactionId.As<std::string>();
    return purchases;
}

Json ToJson(const PurchaseLedger::Purchases& purchases) {
    Json object = Json::object();
    for (const auto& [productId, transactionId] : purchases) object[productId] = transactionId;
    return object;
}

} // namespace

PurchaseLedger::PurchaseLedger(IFiles& files) : _files(files) {
    try {
        if (!files.Exists(KFileName)) return;
        const ConfigReader ledger = ConfigReader::Parse(KFileName, files.Read(KFileName));
        _pending = ReadPurchases(ledger["pending"]);
        _owned = ReadPurchases(ledger["owned"]);
        _sales = ledger.Get<int>("sales");
    } catch (const std::exception& error) {
        Journal::Write("store", "LedgerUnreadable", {{"reason", error.what()}});
    }
}

void PurchaseLedger::Open(const std::string& productId) {
    // The count keeps ids apart when the clock repeats itself, and the time does when the file has been lost.
    const int sales = SaturatingAdd(_sales, 1);
    Purchases pending = _pending;
    pending[productId] = fmt::format("sale-{}-{:x}", sales, Engine::Current().Clock().UtcNow().Ticks);
    Commit(std::move(pending), _owned, sales);
}

void PurchaseLedger::Close(const std::string& productId, bool keepAsOwned) {
    Purchases pending = _pending;
    if (!pending.Remove(productId)) return;
    Purchases owned = _owned;
    if (keepAsOwned) owned[productId] = _pending.At(productId);
    Commit(std::move(pending), std::move(owned), _sales);
}

void PurchaseLedger::Commit(Purchases pending, Purchases owned, int sales) {
    _files.Write(KFileName, JsonText({{"pending", ToJson(pending)}, {"owned", ToJson(owned)}, {"sales", sales}}));
    _pending = std::move(pending);
    _owned = std::move(owned);
    _sales = sales;
}

} // namespace Driftwood
