/*
 * Generates, from one list of terms, a string constant with each term's key and a function that
 * returns its localized text. The list is a macro that takes another macro as its parameter and
 * applies it to each entry. It is expanded twice with different generators, first for the
 * constants and then for the functions, which need the constants to be declared before them. A new
 * entry in the list therefore yields both, and the two sets can't drift apart.
 */
#pragma once

#include "platform/text/Localization.h"

/// The terms whose texts code puts together. Each is a constant of ScriptTerms and a function of ScriptLocalization.
#define DRIFTWOOD_SCRIPT_TERMS(TERM)                                                                                   \
    TERM(you_completed_level_x)                                                                                        \
    TERM(level_failed_ice_tiles_left_body)                                                                             \
    TERM(level_failed_ice_tiles_left_title)                                                                            \
    TERM(level_failed_full_matchbar_title)                                                                             \
    TERM(level_failed_full_matchbar_body)                                                                              \
    TERM(full)                                                                                                         \
    TERM(finished_last_level_body)                                                                                     \
    TERM(finished_last_level_title)                                                                                    \
    TERM(victory)                                                                                                      \
    TERM(level_x)                                                                                                      \
    TERM(settings)                                                                                                     \
    TERM(level_failed_no_lives_body)                                                                                   \
    TERM(level_failed_no_more_moves_title)                                                                             \
    TERM(ad_video_state_message_no_ads)                                                                                \
    TERM(ad_video_state_message_no_internet)                                                                           \
    TERM(level_failed_bomb_exploded_title)                                                                             \
    TERM(level_failed_bomb_exploded_body)                                                                              \
    TERM(loading)                                                                                                      \
    TERM(difficulty_hard)                                                                                              \
    TERM(difficulty_normal)                                                                                            \
    TERM(offer_banner_best_value)                                                                                      \
    TERM(offer_banner_popular)                                                                                         \
    TERM(unlimited_lives_minutes)                                                                                      \
    TERM(timer_ends_in)                                                                                                \
    TERM(quest_progress_collected_items)                                                                               \
    TERM(quest_progress_collect_or_buy)

namespace Driftwood::ScriptTerms {
// The key is made from the identifier itself, so renaming a term also changes the key that is
// looked up: TERM(victory) gives a constant named victory with the value "victory". Being inline,
// the constants can be included in many source files without clashing.
#define DRIFTWOOD_KEY(term) inline constexpr std::string_view term = #term;
// The list puts nothing between its entries, so the generator has to bring its own semicolon.
DRIFTWOOD_SCRIPT_TERMS(DRIFTWOOD_KEY)
#undef DRIFTWOOD_KEY
} // namespace Driftwood::ScriptTerms

namespace Driftwood::ScriptLocalization {
// The text is looked up at each call and not kept here. The ScriptTerms qualifier is needed,
// because inside the function the bare term would name the function itself and not the key.
#define DRIFTWOOD_TEXT(term)                                                                                           \
    inline const std::string& term() {                                                                                 \
        return Localize(ScriptTerms::term);                                                                            \
    }
// Gives functions such as settings(), which returns Localize(ScriptTerms::settings). Both
// generators are undefined right after use, so they don't reach the files that include this
// header, while the list macro stays defined.
DRIFTWOOD_SCRIPT_TERMS(DRIFTWOOD_TEXT)
#undef DRIFTWOOD_TEXT
} // namespace Driftwood::ScriptLocalization
