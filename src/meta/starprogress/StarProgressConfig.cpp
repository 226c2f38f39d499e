/*
 * Reads the star track's chests, the star icon and the localized dialogue pages, and rejects a
 * track that breaks the rules its users rely on.
 */
#include "meta/starprogress/StarProgressConfig.h"

#include "platform/assets/ConfigReader.h"
#include "platform/text/Localization.h"

namespace Driftwood {

StarProgressConfig::StarProgressConfig(const ConfigReader& reader, const IItemCatalog& items)
    : _starIcon(reader.Get<Sprite>("_starIcon")) {
    int previous = 0;
    for (const ConfigReader& row : reader["_progressRewards"].Items()) {
        PayoutItemMapping chest{row.Get<int>("StarsCount"), ItemDto::ReadList(row["Payout"], items)};
        // Starting from 0, this also demands at least one star for the first chest. Counts of 5
        // and 5 fail; they would give the second chest a target of 0, by which the bar divides.
        if (chest.StarsCount <= previous) row["StarsCount"].Fail("expected more stars than the chest before");
        if (chest.Payout.empty()) row["Payout"].Fail("expected at least one item");
        previous = chest.StarsCount;
        _progressRewards.push_back(std::move(chest));
    }
    if (_progressRewards.empty()) reader["_progressRewards"].Fail("expected at least one chest");

    for (const std::string& term : reader.Get<std::vector<std::string>>("_tutorialDialog"))
        _tutorialDialog.push_back(Localize(term));
}

} // namespace Driftwood
