/*
 * Builds one JSON object per call and appends it as a line to a size-limited file. Write is the
 * static entry and goes through the engine's single Journal, which remembers the file's size
 * between calls.
 */
#include "platform/device/Journal.h"

#include "platform/Engine.h"
#include "platform/core/Clock.h"
#include "platform/core/Json.h"
#include "platform/storage/IFiles.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Driftwood {
namespace {

constexpr size_t KLargestSize = size_t{1024} * 1024;

} // namespace

void Journal::Write(std::string_view service, std::string_view call, const JournalFields& with) {
    Engine& engine = Engine::Current();
    Json line{{"time", engine.Clock().UtcNow().ToString()}, {"service", service}, {"call", call}};
    Json& fields = line["with"] = Json::object();
    for (const auto& [name, value] : with) std::visit([&](const auto& held) { fields[name] = held; }, value);
    try {
        engine.Singleton<Journal>().Append(JsonText(line) + "\n");
    } catch (const std::exception& error) {
        // Not through the logger, whose errors are forwarded to this journal.
        fmt::print(stderr, "The journal was not written: {}\n", error.what());
    }
}

void Journal::Append(const std::string& line) {
    IFiles& files = Engine::Current().Files();
    // The file is measured once, on the first append; after that the size is only counted, so
    // other writers would go unnoticed.
    if (!_size) _size = files.Exists(KFileName) ? files.Read(KFileName).size() : 0;
    if (*_size + line.size() > KLargestSize && files.Exists(KFileName)) {
        std::string kept = files.Read(KFileName);
        // The search starts half the limit before the end and cuts after the next line break, so
        // the kept text begins with a whole line. Without a break, everything goes.
        const size_t cut = kept.find('\n', kept.size() - std::min(kept.size(), KLargestSize / 2));
        kept.erase(0, cut == std::string::npos ? cut : cut + 1);
        files.Write(KFileName, kept);
        _size = kept.size();
    }
    files.Append(KFileName, line);
    *_size += line.size();
}

} // namespace Driftwood
