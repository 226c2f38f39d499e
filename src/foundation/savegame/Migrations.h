#pragma once

#include "foundation/savegame/ISavegameMigration.h"
#include "platform/di/Implements.h"

/// The steps describe files that are out in the world, so they use nothing of today's records or configuration.
namespace Driftwood {

template <int KVersion>
class MigrationTo final : public Implements<ISavegameMigration> {
public:
    int Version() const override { return KVersion; }
    void Migrate(Json& savegame) const override;
};

// clang-format off
template <> void MigrationTo<2>::Migrate(Json& savegame) const;
template <> void MigrationTo<3>::Migrate(Json& savegame) const;
template <> void MigrationTo<4>::Migrate(Json& savegame) const;
template <> void MigrationTo<5>::Migrate(Json& savegame) const;
template <> void MigrationTo<6>::Migrate(Json& savegame) const;
template <> void MigrationTo<7>::Migrate(Json& savegame) const;
template <> void MigrationTo<8>::Migrate(Json& savegame) const;
// clang-format on

/// Adds the power-ups and the highest completed level.
using Migration2 = MigrationTo<2>;
/// Marks the tutorials of past levels as done.
using Migration3 = MigrationTo<3>;
/// Adds the flags and the analytics section.
using Migration4 = MigrationTo<4>;
/// Adds the level records and the match bar extension.
using Migration5 = MigrationTo<5>;
/// Adds star rewards, session numbers and coins.
using Migration6 = MigrationTo<6>;
/// Starts the game afresh, on purpose: only the id and the metadata stay.
using Migration7 = MigrationTo<7>;
/// Adds the quests' decorations.
using Migration8 = MigrationTo<8>;

} // namespace Driftwood
