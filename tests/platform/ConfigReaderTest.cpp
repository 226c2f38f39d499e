/*
 * Feeds broken values to ConfigReader and checks the whole message, from the file name through the
 * path of the field to what was expected there. Problem turns the outcome into text, so that a
 * case is just a value and a message.
 */
#include "platform/assets/ConfigReader.h"

#include "platform/tween/Easing.h"
#include "support/TestEngine.h"

namespace Driftwood {
namespace {

template <class T>
std::string Problem(const std::string& value) {
    try {
        // The value is spliced in as raw JSON. A string must bring its own quotes, and malformed
        // text spoils the whole document.
        ConfigReader::Parse("a.json", R"({"_list": [{"_field": )" + value + "}]}")["_list"].Items()[0].Get<T>("_field");
    } catch (const std::exception& error) {
        return error.what();
    }
    // Reached if nothing was thrown, so a value that is wrongly accepted shows up as a readable
    // mismatch.
    return "accepted";
}

TEST(ConfigReader, NamesTheFileTheFieldAndWhatWasExpected) {
    const TestEngine engine;
    // 4294967296 is 2^32, which would become 0 if it were cut to 32 bits.
    const std::pair<std::string, const char*> cases[] = {
        {Problem<int>("1.5"), ": expected a whole number"},
        {Problem<int>("4294967296"), ": expected a whole number from -2147483648 to 2147483647"},
        {Problem<bool>("1"), ": expected true or false"},
        {Problem<std::string>("null"), ": expected a string"},
        {Problem<std::vector<float>>(R"([1, "2"])"), "[1]: expected a number"},
        {Problem<Vec2>(R"({"x": 1})"), ": expected the field y"},
        {Problem<Color>(R"("#12345G")"), ": expected a colour as #RRGGBB or #RRGGBBAA"},
        {Problem<Sprite>(R"("ui/nothing")"), ": expected the name of a sprite of the atlas"},
        {Problem<Easing>(R"("Sideways")"), ": expected the name of an ease, such as OutQuad"},
    };
    for (const auto& [message, expected] : cases) EXPECT_EQ(message, std::string{"a.json: _list[0]._field"} + expected);
    // The long text opens 100,000 nested lists, which must end in an error and not in an exhausted
    // stack.
    for (const std::string& text : {std::string{"tru"}, std::string(100'000, '[')})
        EXPECT_THAT(Problem<int>(text), testing::StartsWith("a.json: expected JSON: "));
}

} // namespace
} // namespace Driftwood
