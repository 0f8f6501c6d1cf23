// A second reading of the rules of play, kept apart from the game: what every control and field
// holds after each event. It shares only the problems' data, the number reader and the clock's
// rendering with the game: the rules say which second the clock shows and when, while the text
// of a second is the clock's own format, held to the design's texts by its table test.
#pragma once

#include "ClockText.h"
#include "NumberText.h"
#include "ProblemBank.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace polinetta::model {

using Colour = std::uint32_t;

// The colours as the controls hold them, &H00BBGGRR.
namespace colour {
inline constexpr Colour Red = 0x000000FF;
inline constexpr Colour Blue = 0x00FF0000;
inline constexpr Colour Yellow = 0x0000FFFF;
inline constexpr Colour Green = 0x0000C000;
inline constexpr Colour Cyan = 0x00FFFF00;
inline constexpr Colour LightGrey = 0x00C0C0C0;
inline constexpr Colour LightGreen = 0x00C0FFC0;
inline constexpr Colour Pink = 0x00FF80FF;
inline constexpr Colour LightCyan = 0x00FFFFC0;
inline constexpr Colour LightPink = 0x00FFC0FF;
// The default panel background: the system's button face, a reference and no plain colour.
inline constexpr Colour Default = 0x8000000F;
} // namespace colour

inline constexpr Colour Blank = colour::LightGrey;
// Colour number c is swatch c - 1.
inline constexpr std::array<Colour, 5> Swatches = {colour::Red, colour::Blue, colour::Yellow,
                                                   colour::Green, colour::Cyan};
inline constexpr std::array<int, 6> SwatchElements = {0, 1, 2, 3, 4, 9};
inline constexpr int ShownSwatch = 9;
inline constexpr std::int16_t Misses = 10;
inline constexpr std::int32_t Running = 1000;
inline constexpr std::int16_t LongestClock = 32767;
// A box keeps at most this many characters (UTF-16 units, as the toolkit counts them).
inline constexpr std::size_t BoxLimit = 4096;

inline constexpr std::string_view NoticeText = "お手つきは１０回までです。";
inline constexpr std::string_view LostText = "お手つきを１０回したのでやり直しです。";
inline constexpr std::string_view SuccessBefore = "正解です。時間は";
inline constexpr std::string_view SuccessAfter = "でした。";

// The board before any problem, written out cell by cell: d the default, g light green, p pink.
inline constexpr std::string_view DesignCells = "gdddg dgpgd dpppd dgpgd gdddg";
// The answer squares: c light cyan, k light pink.
inline constexpr std::string_view DesignAnswers = "cdddc dckcd dkckd dckcd cdddc";

constexpr Colour DesignColour(char letter) {
    switch (letter) {
    case 'g':
        return colour::LightGreen;
    case 'p':
        return colour::Pink;
    case 'c':
        return colour::LightCyan;
    case 'k':
        return colour::LightPink;
    default:
        return colour::Default;
    }
}

constexpr std::array<Colour, 25> DesignGrid(std::string_view letters) {
    std::array<Colour, 25> grid{};
    int cell = 0;
    for (char letter : letters) {
        if (letter != ' ') {
            grid[cell++] = DesignColour(letter);
        }
    }
    return grid;
}

// Problem k's solution and given cells as colour numbers (0: blank), read from the bank's rows.
struct ModelProblem {
    std::array<int, 25> solution{};
    std::array<int, 25> given{};
};

inline ModelProblem ProblemNumber(int k) {
    ModelProblem problem;
    const auto& rows = problem_text::Rows.at(static_cast<std::size_t>(k - 1));
    int cell = 0;
    for (std::size_t i = 0; i < rows.solution.size(); ++i) {
        if (rows.solution[i] == ' ') {
            continue;
        }
        problem.solution[cell] = rows.solution[i] - '0';
        problem.given[cell] = rows.given[i] == '.' ? 0 : rows.given[i] - '0';
        ++cell;
    }
    return problem;
}

// The stepper's text of a number: 15 significant digits written out in full below 1e15; where
// those digits round up to 1e15, the shortest full text that reads back; above, "%.15g", except
// that a text which rounded past the largest double, and so reads as no number, stays below it.
inline std::string SteppedText(double value) {
    if (value == 0) {
        return "0";
    }
    char buffer[512];
    if (std::fabs(value) >= 1e15) {
        std::snprintf(buffer, sizeof buffer, "%.15g", value);
        if (!ReadNumber(buffer)) {
            return value < 0 ? "-1.79769313486231e+308" : "1.79769313486231e+308";
        }
        return buffer;
    }
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    const std::string scientific = buffer;
    const int exponent = std::stoi(scientific.substr(scientific.find('e') + 1));
    const std::string sign = value < 0 ? "-" : "";
    if (exponent >= 15) {
        const auto end =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed).ptr;
        return std::string(buffer, end);
    }
    const std::string digits = scientific.substr(0, 1) + scientific.substr(2, 14);
    std::string whole;
    std::string fraction;
    if (exponent >= 0) {
        whole = digits.substr(0, static_cast<std::size_t>(exponent) + 1);
        fraction = digits.substr(static_cast<std::size_t>(exponent) + 1);
    } else {
        whole = "0";
        fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    return sign + whole + (fraction.empty() ? "" : "." + fraction);
}

// UTF-16 units of one UTF-8 sequence that starts with this byte.
inline std::size_t Utf16Units(unsigned char lead) {
    return lead >= 0xF0 ? 2 : 1;
}

inline std::size_t SequenceLength(unsigned char lead) {
    return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

// What a box keeps of a typed text (valid UTF-8): its first characters, up to its limit.
inline std::string BoxKeeps(std::string_view typed) {
    std::size_t units = 0;
    std::size_t kept = 0;
    while (kept < typed.size()) {
        const auto lead = static_cast<unsigned char>(typed[kept]);
        if (units + Utf16Units(lead) > BoxLimit) {
            break;
        }
        units += Utf16Units(lead);
        kept += SequenceLength(lead);
    }
    return std::string(typed.substr(0, kept));
}

enum class Box { Text1, Text2, Text3 };

// Everything a test can observe of the game after an event.
struct Observed {
    std::array<Colour, 25> cells{};
    std::array<Colour, 25> answers{};
    std::array<bool, 25> answersShown{};
    std::array<Colour, 6> swatches{}; // elements 0 to 4, then 9
    std::int16_t selectedIndex = 0;
    std::int16_t missCount = 0;
    std::int16_t blankCount = 0;
    std::int16_t elapsedSeconds = 0;
    std::string elapsedText;
    std::array<std::string, 3> texts;
    std::string message;
    std::int32_t interval = 0;
    int beeps = 0;
};

inline std::string Hex(Colour value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%08X", value);
    return buffer;
}

inline std::string Quoted(const std::string& text) {
    std::string shown = "\"";
    const std::size_t longest = 80;
    for (std::size_t i = 0; i < text.size() && i < longest; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7F || byte == '"' || byte == '\\') {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            shown += escape;
        } else {
            shown += static_cast<char>(byte);
        }
    }
    if (text.size() > longest) {
        shown += "…(" + std::to_string(text.size()) + " bytes)";
    }
    return shown + "\"";
}

// The first value in which the game differs from the model, in words, or nothing.
inline std::optional<std::string> FirstDifference(const Observed& model, const Observed& game) {
    const auto differs = [](const std::string& what, const std::string& expected,
                            const std::string& seen) {
        return what + ": the model has " + expected + ", the game " + seen;
    };
    for (int i = 0; i < 25; ++i) {
        if (model.cells[i] != game.cells[i]) {
            return differs("cell " + std::to_string(i), Hex(model.cells[i]), Hex(game.cells[i]));
        }
        if (model.answers[i] != game.answers[i]) {
            return differs("answer square " + std::to_string(i), Hex(model.answers[i]),
                           Hex(game.answers[i]));
        }
        if (model.answersShown[i] != game.answersShown[i]) {
            return differs("answer square " + std::to_string(i) + " shown",
                           model.answersShown[i] ? "yes" : "no",
                           game.answersShown[i] ? "yes" : "no");
        }
    }
    for (std::size_t i = 0; i < SwatchElements.size(); ++i) {
        if (model.swatches[i] != game.swatches[i]) {
            return differs("swatch " + std::to_string(SwatchElements[i]), Hex(model.swatches[i]),
                           Hex(game.swatches[i]));
        }
    }
    const std::pair<const char*, std::pair<int, int>> numbers[] = {
        {"SelectedIndex", {model.selectedIndex, game.selectedIndex}},
        {"MissCount", {model.missCount, game.missCount}},
        {"BlankCount", {model.blankCount, game.blankCount}},
        {"ElapsedSeconds", {model.elapsedSeconds, game.elapsedSeconds}},
        {"the clock's interval", {model.interval, game.interval}},
        {"beeps", {model.beeps, game.beeps}},
    };
    for (const auto& [what, values] : numbers) {
        if (values.first != values.second) {
            return differs(what, std::to_string(values.first), std::to_string(values.second));
        }
    }
    if (model.elapsedText != game.elapsedText) {
        return differs("ElapsedText", Quoted(model.elapsedText), Quoted(game.elapsedText));
    }
    for (int box = 0; box < 3; ++box) {
        if (model.texts[box] != game.texts[box]) {
            return differs("Text" + std::to_string(box + 1), Quoted(model.texts[box]),
                           Quoted(game.texts[box]));
        }
    }
    if (model.message != game.message) {
        return differs("Label3", Quoted(model.message), Quoted(game.message));
    }
    return std::nullopt;
}

class RulesModel {
public:
    RulesModel() {
        state_.cells = DesignGrid(DesignCells);
        state_.answers = DesignGrid(DesignAnswers);
        state_.answersShown.fill(true);
        for (std::size_t i = 0; i < Swatches.size(); ++i) {
            state_.swatches[i] = Swatches[i];
        }
        state_.swatches[5] = colour::LightGrey;
        state_.texts[0] = "1";
        state_.interval = 100;
    }

    const Observed& State() const { return state_; }
    bool ClockRuns() const { return state_.interval != 0; }

    void StartUp() {
        state_.interval = 0;
        state_.elapsedSeconds = -1;
        RenderClock();
        state_.texts[2] = state_.elapsedText;
    }

    // The window delivers a tick only while the clock runs. The clock stands at its last second.
    void Tick() {
        if (!ClockRuns()) {
            return;
        }
        if (state_.elapsedSeconds < LongestClock) {
            ++state_.elapsedSeconds;
        }
        RenderClock();
        state_.texts[2] = state_.elapsedText;
    }

    void SetProblem() {
        state_.missCount = 0;
        state_.texts[1] = "0";
        state_.message = std::string(NoticeText);
        state_.elapsedSeconds = 0;
        state_.interval = Running;
        RenderClock();
        state_.texts[2] = state_.elapsedText;
        const std::optional<double> number = ReadNumber(state_.texts[0]);
        for (int k = 1; k <= 10; ++k) {
            if (number && *number == k) {
                LayOut(k);
                return;
            }
        }
    }

    void ClickCell(int cell) {
        state_.texts[1] = std::to_string(state_.missCount);
        state_.texts[2] = state_.elapsedText;
        if (state_.missCount < Misses) {
            const Colour shown = ShownColour();
            if (state_.answers[cell] == shown && state_.cells[cell] == Blank) {
                // The cell takes the colour that was judged, whatever swatch was pressed last.
                state_.cells[cell] = shown;
            } else {
                ++state_.beeps;
                ++state_.missCount;
                state_.texts[1] = std::to_string(state_.missCount);
            }
            if (state_.missCount >= Misses) {
                state_.message = std::string(LostText);
                state_.interval = 0;
                state_.texts[2] = state_.elapsedText;
            }
        }
        state_.blankCount = 0;
        for (Colour cellColour : state_.cells) {
            if (cellColour == Blank) {
                ++state_.blankCount;
            }
        }
        if (state_.blankCount != 0 || !Solved()) {
            return;
        }
        RenderClock();
        state_.message =
            std::string(SuccessBefore) + state_.elapsedText + std::string(SuccessAfter);
        state_.interval = 0;
        state_.texts[2] = "";
        ++state_.beeps;
    }

    void PressSwatch(int element) { state_.selectedIndex = static_cast<std::int16_t>(element); }

    void ClickSwatch() { state_.swatches[5] = SwatchColour(state_.selectedIndex); }

    void StepUp() {
        const double number = ReadNumber(state_.texts[0]).value_or(0);
        state_.texts[0] = number >= 100 ? "100" : SteppedText(number + 1);
    }

    void StepDown() {
        const double number = ReadNumber(state_.texts[0]).value_or(0);
        state_.texts[0] = number <= 1 ? "1" : SteppedText(number - 1);
    }

    void ToggleAnswer() { state_.answersShown.fill(!state_.answersShown[1]); }

    void Type(Box box, std::string_view typed) {
        state_.texts[static_cast<int>(box)] = BoxKeeps(typed);
    }

private:
    Colour SwatchColour(int element) const {
        return element == ShownSwatch ? state_.swatches[5] : Swatches.at(element);
    }
    Colour ShownColour() const { return state_.swatches[5]; }

    void RenderClock() { state_.elapsedText = RenderElapsedText(state_.elapsedSeconds); }

    void LayOut(int k) {
        const ModelProblem problem = ProblemNumber(k);
        state_.answersShown.fill(false);
        for (int cell = 0; cell < 25; ++cell) {
            state_.answers[cell] = Swatches[problem.solution[cell] - 1];
            state_.cells[cell] =
                problem.given[cell] == 0 ? Blank : Swatches[problem.given[cell] - 1];
        }
        problemOnBoard_ = k;
    }

    // Success needs the problem on the board in its solution colours: before any problem the
    // design board has no blank cell either.
    bool Solved() const {
        if (!problemOnBoard_) {
            return false;
        }
        const ModelProblem problem = ProblemNumber(*problemOnBoard_);
        for (int cell = 0; cell < 25; ++cell) {
            if (state_.cells[cell] != Swatches[problem.solution[cell] - 1]) {
                return false;
            }
        }
        return true;
    }

    Observed state_;
    std::optional<int> problemOnBoard_;
};

} // namespace polinetta::model
