/*
 * Reads a line of text as a command with arguments, carries it out on the driver and answers in
 * JSON. Execute() takes the first word as the command and passes the rest to Run(), which reads
 * and checks all arguments of a command before it touches the driver. Failures travel as
 * exceptions up to Execute(), which turns them into an answer with "ok" false.
 */
#include "driver/Commands.h"

#include "driver/Driver.h"
#include "driver/Look.h"

#include <nlohmann/json.hpp>
#include <sstream>

namespace Driftwood {
namespace {

// Reads a line's words from left to right; each call uses up what it reads.
class Arguments {
public:
    // With boolalpha a bool is written as true or false, and 1 or 0 is refused.
    explicit Arguments(const std::string& line) : _words(line) { _words >> std::boolalpha; }

    /// Reads exactly these and no more.
    template <class... T>
    std::tuple<T...> Take() {
        // The braces matter: they fix the order of the calls from left to right, which parentheses
        // would not, and each call takes the next word.
        std::tuple<T...> values{Next<T>()...};
        End();
        return values;
    }

    template <class T>
    T Next() {
        T value{};
        if (!(_words >> value)) throw std::invalid_argument("an argument is missing or of the wrong kind");
        return value;
    }

    // For file names, which may hold spaces. AtEnd() has already skipped the blanks in front.
    std::string Rest() {
        if (AtEnd()) throw std::invalid_argument("an argument is missing");
        std::string rest;
        std::getline(_words, rest);
        return rest;
    }

    void End() {
        if (!AtEnd()) throw std::invalid_argument("too many arguments");
    }

    // Skips blanks first, so spaces at the end of a line do not count as an argument.
    bool AtEnd() { return (_words >> std::ws).eof(); }

private:
    std::istringstream _words;
};

template <class T>
T NotNegative(T value) {
    if (value < 0) throw std::invalid_argument("the number must not be negative");
    return value;
}

// Returns what the command adds to the answer, an empty object for most. Arguments are taken in
// full before the driver is called, so that a bad line leaves the game as it was.
Json Run(Driver& driver, const std::string& command, Arguments& arguments) {
    if (command == "step") {
        driver.Step(NotNegative(std::get<0>(arguments.Take<int>())));
    } else if (command == "draw") {
        int drawCalls = 0;
        // Draws after every step, not just after the last, and reports the draw calls of the last
        // frame. For "draw 0" nothing runs and the answer is 0.
        for (int left = NotNegative(std::get<0>(arguments.Take<int>())); left > 0; --left) {
            driver.Step();
            drawCalls = driver.Draw();
        }
        return {{"drawCalls", drawCalls}};
    } else if (command == "tap") {
        const auto [x, y] = arguments.Take<float, float>();
        driver.Tap({x, y});
    } else if (command == "drag") {
        const auto [x1, y1, x2, y2, frames] = arguments.Take<float, float, float, float, int>();
        driver.Drag({x1, y1}, {x2, y2}, NotNegative(frames));
    } else if (command == "back") {
        arguments.End();
        driver.Back();
    } else if (command == "background") {
        driver.Background(NotNegative(std::get<0>(arguments.Take<double>())));
    } else if (command == "online") {
        driver.SetOnline(std::get<0>(arguments.Take<bool>()));
    } else if (command == "resize") {
        const auto [width, height] = arguments.Take<int, int>();
        // Both sides must lie between 1 and KLargestScreenSide.
        if (std::min(width, height) < 1 || std::max(width, height) > KLargestScreenSide)
            throw std::invalid_argument("no screen has that size");
        driver.Resize(Vec2Int{width, height}.ToFloat());
    } else if (command == "shot") {
        // All that follows the command is the file name.
        driver.Shot(arguments.Rest());
    } else if (command == "look") {
        arguments.End();
        return Look(driver);
    } else if (command == "quit") {
        arguments.End();
        driver.Quit();
    } else if (command == "start") {
        arguments.End();
        // Leads from the splash into the first scene; the application must have been launched
        // before.
        driver.EnterFirstScene();
    } else if (command == "settle") {
        arguments.End();
        driver.Settle();
    } else if (command == "tile") {
        driver.TapTile(std::get<0>(arguments.Take<int>()));
    } else if (command == "press") {
        const auto name = arguments.Next<std::string>();
        // The index may be left out and is then 0. A second word must be the number of the
        // namesake, counted from 0, and nothing may follow it.
        driver.Press(name, arguments.AtEnd() ? 0 : std::get<0>(arguments.Take<size_t>()));
    } else {
        throw std::invalid_argument("unknown command " + command);
    }
    return Json::object();
}

} // namespace

Json Execute(Driver& driver, const std::string& line) {
    try {
        Arguments arguments{line};
        Json answer{{"ok", true}};
        // Next() has taken the command word off the line before Run() begins, so Run() sees just
        // the arguments. What it returns is merged in: "draw 2" answers with both "ok" and
        // "drawCalls". An empty line throws here.
        answer.update(Run(driver, arguments.Next<std::string>(), arguments));
        return answer;
    } catch (const std::exception& error) {
        // A wait that ran out of time ends up here as well; the frames it stepped stay played.
        return {{"ok", false}, {"error", error.what()}};
    }
}

} // namespace Driftwood
