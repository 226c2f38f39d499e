/*
 * Feeds each file in the corpus folders beside the running executable to the target of the same
 * name; one target serves a whole folder, so state it keeps carries over between files.
 */
#include "fuzz/FuzzTarget.h"
#include "platform/storage/DataFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace Driftwood {
namespace {

TEST(FuzzCorpus, PassesItsTargets) {
    const auto corpora = std::filesystem::read_symlink("/proc/self/exe").replace_filename("corpus");
    for (const char* name : {"savegame", "level", "richtext"}) {
        const FuzzTarget target = MakeFuzzTarget(name);
        for (const auto& file : std::filesystem::directory_iterator{corpora / name}) {
            SCOPED_TRACE(file.path());
            target(ReadTextFile(file.path()));
        }
    }
}

} // namespace
} // namespace Driftwood
