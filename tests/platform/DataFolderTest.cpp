/*
 * Makes writes to a DataFolder fail and checks that they throw, leave no stray file and don't
 * touch what was stored before.
 */
#include "platform/storage/DataFolder.h"

#include <filesystem>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

namespace Driftwood {
namespace {

namespace fs = std::filesystem;

TEST(DataFolder, AWriteThatCantReplaceItsFileLeavesNothingBehind) {
    // The process id keeps test runs at the same time apart; what an earlier run left under this
    // name is removed first.
    const fs::path path = fs::temp_directory_path() / fmt::format("driftwood-data-{}", getpid());
    fs::remove_all(path);
    {
        DataFolder folder{path};
        folder.Write("kept.json", "old");
        // A file can't take the place of a folder that holds something.
        fs::create_directories(path / "savegame.json" / "inside");

        EXPECT_THROW(folder.Write("savegame.json", "new"), std::system_error);
        EXPECT_THROW(folder.Write("nowhere/savegame.json", "new"), std::system_error);
        // The savegame.json listed here is the folder made above. A leftover temporary file would
        // be a third name.
        EXPECT_THAT(folder.Names(), testing::UnorderedElementsAre("kept.json", "savegame.json"));
        EXPECT_EQ(folder.Read("kept.json"), "old");
    }
    fs::remove_all(path);
}

} // namespace
} // namespace Driftwood
