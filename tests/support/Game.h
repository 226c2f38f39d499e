#pragma once

#include "driver/Driver.h"
#include "platform/core/Json.h"
#include "support/MemoryFiles.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Driftwood {

struct GameSetup {
    /// A JSON merge patch on the "Data" of a new savegame, such as {"Progress": {"CurrentLevel": 5}}.
    std::string SaveData{};
    DriverOptions Options{};
    /// With false the game is not launched, so that the test can prepare the files first.
    bool Launch = true;
};

/// Holds the files for longer than the driver that uses them.
struct GameFiles {
    MemoryFiles Files;
};

/// The whole game in this process, on files in memory. The test fails if an error is logged that it has not taken.
class Game : public GameFiles, public Driver {
public:
    explicit Game(const GameSetup& setup = {});
    ~Game();

    /// Starts the application and steps into its first scene.
    void Launch();
    /// An ordinary quit and a new launch.
    void Restart();
    /// Ends the application without another byte reaching the files.
    void Kill();
    /// Changes both savegame files while the game is not running.
    void PatchSaveData(const std::string& patch);

    template <class T>
    T& Resolve() const {
        if (T* object = TryResolve<T>()) return *object;
        throw std::logic_error("Nothing is bound as " + SimpleName(TypeName<T>()));
    }

    /// The "Data" of the savegame as it stands now.
    Json SaveData();
    /// The journal's lines of one service.
    std::vector<Json> JournalOf(std::string_view service) const;
    std::vector<std::string> TakeErrors();
};

} // namespace Driftwood
