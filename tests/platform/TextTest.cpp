/*
 * Checks the parser and the layout by turning their results into short strings that a table can
 * hold. Parsed characters become a picture with marks for colour, sprites and wide characters.
 * Laid-out items become one m each, with a slash at every new line.
 */
#include "platform/text/RichText.h"
#include "platform/text/TextLayout.h"
#include "support/TestEngine.h"

namespace Driftwood {
namespace {

TEST(RichText, ReadsItsTagsAndShowsAnythingElseAsItStands) {
    // A character is followed by r if it is red and by b if it has another colour.
    const struct {
        const char* Text;
        const char* Expected;
    } cases[] = {
        {"1<color=#FF0000>2<color=#0000FF80>3</color>4</color>5</color>6", "12r3b4r56"},
        {R"(<sprite="Icons" name="coin">5)", "[coin]5"},
        {"1 < 2 <i> <color=red> <color=#FF0000", "1 < 2 <i> <color=red> <color=#FF0000"},
        {"é€", "{e9}{20ac}"},
        {"\x80-\xE2\x82", "?-?"},
    };
    // In the first case 4 is red again because closing the inner colour brings back the outer one.
    // The surplus closing tag before 6 vanishes and changes nothing.
    for (const auto& [text, expected] : cases) {
        std::string picture;
        for (const auto& [character, sprite, tint] : ParseRichText(text)) {
            if (!sprite.empty())
                picture += fmt::format("[{}]", sprite);
            else if (character > 127)
                picture += fmt::format("{{{:x}}}", static_cast<uint32_t>(character));
            else
                picture += static_cast<char>(character);
            if (tint) picture += tint->r == 1 ? 'r' : 'b';
        }
        EXPECT_EQ(picture, expected);
    }
}

TEST(TextLayout, WrapsAtSpacesAndShrinksOnlyWhenItMust) {
    const TextStyle style;
    // One unit wider than two words, so two fit on a line and three do not.
    const float twoWords = TextLayout::Of("mmm mmm", style, {}, TestAssets()).Size.x + 1;
    const struct {
        const char* Text;
        Vec2 Box;
        const char* Lines;
        bool Shrunk;
    } cases[] = {
        {"mmm mmm mmm", {}, "mmmmmmmmm", false},
        {"mmm mmm mmm", {twoWords, 500}, "mmmmmm/mmm", false},
        {"mmm <color=#FF0000>mmm</color> mmm", {twoWords, 500}, "mmmmmm/mmm", false},
        {"m\nmm", {twoWords, 500}, "m/mm", false},
        {"mmm mmm mmm", {twoWords, 50}, "mmmmmmmmm", true},
        {"mmmmmmmmm", {twoWords, 500}, "mmmmmmmmm", true},
        {"", {twoWords, 500}, "", false},
    };
    for (const auto& [text, box, expected, shrunk] : cases) {
        const TextLayout layout = TextLayout::Of(text, style, box, TestAssets());
        std::string lines;
        // Spaces yield no item. A pen lower than the one before it marks a line break.
        for (size_t i = 0; i < layout.Items.size(); ++i)
            lines += i > 0 && layout.Items[i].Pen.y < layout.Items[i - 1].Pen.y ? "/m" : "m";
        EXPECT_EQ(lines, expected) << text;
        EXPECT_EQ(layout.EmSize < style.Size, shrunk) << text;
        // An all-zero box sets no limit; otherwise the layout must fit, shrunk or not.
        EXPECT_TRUE(box == Vec2{} || (layout.Size.x <= box.x && layout.Size.y <= box.y)) << text;
    }
}

} // namespace
} // namespace Driftwood
