/*
 * Holds the three checks that judge raw input: a savegame round trip, a played level and a text
 * layout, of which MakeFuzzTarget picks one by name. They report through expectations or an
 * escaping exception. The savegame check keeps one engine for all its inputs, while the level
 * check builds a new game for each.
 */
#include "fuzz/FuzzTarget.h"

#include "gameplay/level/LevelData.h"
#include "gameplay/tiles/ITileModel.h"
#include "platform/assets/ConfigReader.h"
#include "platform/text/RichText.h"
#include "platform/text/TextLayout.h"
#include "support/SavegameBindings.h"
#include "support/TestEngine.h"
#include "support/TestLevels.h"

namespace Driftwood {
namespace {

/// Whatever a file held, what the game then saves loads again without a complaint and without a change.
class SavegameRoundTrip {
public:
    void Run(const std::string& input) {
        _engine.Files.Contents = {{"savegame.json", input}};
        const std::string saved = LoadAndSave();
        // Subscribed only after the first load, which may complain about a broken file; errors
        // count once the game reads back what it saved itself.
        const Subscription watch = Logger::Instance().OnLogged().Subscribe(
            [](const LogEntry& entry) { EXPECT_FALSE(entry.IsError()) << entry.Message; });
        EXPECT_EQ(LoadAndSave(), saved);
    }

private:
    std::string LoadAndSave() {
        ContainerContext& context = _engine.AddContext();
        EXPECT_TRUE(LoadSavegame(context.GetContainer(), _configuration).Save());
        context.Transform().Destroy();
        _engine.Step();
        return _engine.Files.Read("savegame.json");
    }

    TestEngine _engine;
    ConfigInstaller _configuration;
};

/// A level file is refused, or else it can be dealt and played.
void PlayLevel(const std::string& input) {
    // Only the parse is guarded, so an exception while playing a level that did parse still counts
    // as a fault.
    try {
        ConfigReader::Parse("level", input).As<LevelData>();
    } catch (const std::exception&) {
        return;
    }
    Game game{OnLevel(input)};
    game.Settle();
    EXPECT_EQ(game.Scene(), "Gameplay");
    for (const ITileModel* tile : game.BoardTiles() | std::views::reverse | std::views::take(9))
        if (const auto point = game.TapPointOf(*tile)) game.Tap(*point);
    game.Step(60);
}

void LayOutRichText(const std::string& input) {
    EXPECT_LE(ParseRichText(input).size(), input.size());
    for (const Vec2 box : {Vec2{}, Vec2{300, 100}}) {
        const TextLayout layout = TextLayout::Of(input, {}, box, TestAssets());
        EXPECT_TRUE(layout.EmSize > 0 && std::isfinite(layout.Size.x) && std::isfinite(layout.Size.y));
    }
}

} // namespace

FuzzTarget MakeFuzzTarget(std::string_view name) {
    // std::function needs a copyable callable, so the check sits behind a shared_ptr and copies of
    // the target use the same engine.
    if (name == "savegame") return std::bind_front(&SavegameRoundTrip::Run, std::make_shared<SavegameRoundTrip>());
    if (name == "level") return PlayLevel;
    if (name == "richtext") return LayOutRichText;
    throw std::invalid_argument("expected savegame, level or richtext");
}

} // namespace Driftwood
