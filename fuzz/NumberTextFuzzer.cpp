// Fuzzes the reading of the problem number and the stepper's rendering of its result.
#include "ControlSurface.h"
#include "NumberText.h"
#include "PuzzleGame.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <regex>
#include <string>

namespace {

// A second, plain reading of the same rules: fold, trim, match, strtod.
std::optional<double> ReferenceRead(const std::string& text) {
    std::string ascii;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            ascii += static_cast<char>(byte);
            ++i;
            continue;
        }
        // Each accepted form outside ASCII takes three bytes in UTF-8. Near the end substr may
        // yield fewer, which match no form and so lead to refusal.
        const std::string piece = text.substr(i, 3);
        static const std::pair<const char*, char> folds[] = {
            {"\xE3\x80\x80", ' '}, {"\xEF\xBC\x8B", '+'}, {"\xEF\xBC\x8D", '-'},
            {"\xEF\xBC\x8E", '.'}, {"\xEF\xBD\x85", 'e'}, {"\xEF\xBC\xA5", 'E'},
        };
        char folded = 0;
        for (const auto& [form, ascii_form] : folds) {
            if (piece == form) {
                folded = ascii_form;
            }
        }
        // Full-width digits end in the bytes 0x90 to 0x99, so EF BC 95 becomes '0' + 5, which is
        // '5'.
        if (piece.size() == 3 && piece[0] == '\xEF' && piece[1] == '\xBC' &&
            static_cast<unsigned char>(piece[2]) >= 0x90 &&
            static_cast<unsigned char>(piece[2]) <= 0x99) {
            folded = static_cast<char>('0' + static_cast<unsigned char>(piece[2]) - 0x90);
        }
        if (folded == 0) {
            return std::nullopt;
        }
        ascii += folded;
        i += 3;
    }
    // The regex engine backtracks through long runs of digits for seconds. Every digit and space
    // in the pattern may repeat without bound, so a run of them matches as a single one does.
    std::string runsAsOne;
    for (char character : ascii) {
        const char kind = character >= '0' && character <= '9' ? '0' : character;
        // Only digits and spaces collapse: "120.55" becomes "0.0", while "++1" keeps both signs
        // and still fails to match.
        if (runsAsOne.empty() || kind != runsAsOne.back() || (kind != '0' && kind != ' ')) {
            runsAsOne += kind;
        }
    }
    static const std::regex shape(R"( *[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)? *)");
    // strtod alone would also take hexadecimal, "inf", "nan" and a number followed by other text,
    // so the shape is settled first. A match also rules out NUL, so c_str() hands strtod the whole
    // text.
    if (!std::regex_match(runsAsOne, shape)) {
        return std::nullopt;
    }
    // strtod sets errno on a range error but does not clear it on success, so an old ERANGE could
    // otherwise count against this number.
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(ascii.c_str(), &end);
    // Underflow may raise ERANGE too, yet it is accepted: "1e-400" reads as 0, while "1e309" is
    // refused.
    if (errno == ERANGE && std::isinf(value)) {
        return std::nullopt;
    }
    return value == 0.0 ? 0.0 : value;
}

// Just enough of a window to run the stepper: the number box and nothing else.
class NumberBox final : public polinetta::ControlSurface {
public:
    polinetta::Colour ReadBackColor(polinetta::PanelArray, int) const override { return 0; }
    void WriteBackColor(polinetta::PanelArray, int, polinetta::Colour) override {}
    bool ReadAnswerVisible(int) const override { return true; }
    void WriteAnswerVisible(int, bool) override {}
    std::string ReadProblemText() const override { return text; }
    // Text1 is kept, so what a step writes can be read back from the text field; writes to other
    // boxes are dropped.
    void WriteText(polinetta::TextBox box, std::string_view written) override {
        if (box == polinetta::TextBox::Text1) {
            text = std::string(written);
        }
    }
    void WriteMessage(std::string_view) override {}
    void WriteTimerInterval(std::int32_t) override {}
    void Beep() override {}
    std::string text;
};

// Aborting makes the fuzzer count the input as a crash and keep it for replay.
[[noreturn]] void Fail(const char* what, const std::string& text) {
    std::fprintf(stderr, "%s for a text of %zu bytes\n", what, text.size());
    std::abort();
}

// Rounding to fifteen significant digits moves a value by at most 5 parts in 10^15, so 1e-14
// leaves some room. The bound scales with a, so an expected 0 must be met exactly.
bool SameToFifteenDigits(double a, double b) {
    return a == b || std::abs(a - b) <= std::abs(a) * 1e-14;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<double> value = polinetta::ReadNumber(text);
    const std::optional<double> reference = ReferenceRead(text);
    // Optionals compare equal when both are empty or both hold equal numbers, so this catches a
    // wrong refusal as well as a wrong value.
    if (value != reference) {
        Fail("ReadNumber disagrees with the plain reading", text);
    }
    if (value) {
        if (!std::isfinite(*value)) {
            Fail("ReadNumber returned a value that is not finite", text);
        }
        const std::string rendered = polinetta::RenderNumber(*value);
        const std::optional<double> back = polinetta::ReadNumber(rendered);
        if (!back || !SameToFifteenDigits(*value, *back)) {
            Fail("a rendered number does not read back", text);
        }
        if (std::abs(*value) < 1e15 && rendered.find_first_of("eE") != std::string::npos) {
            Fail("an exponent below 1e15", text);
        }
    }

    // The stepper on the same text: it writes a number that reads back.
    NumberBox box;
    polinetta::PuzzleGame game(box);
    for (auto step : {&polinetta::PuzzleGame::StepUp, &polinetta::PuzzleGame::StepDown}) {
        box.text = text;
        (game.*step)();
        const std::optional<double> stepped = polinetta::ReadNumber(box.text);
        if (!stepped) {
            Fail("the stepper wrote text that is not a number", text);
        }
        // Text that is not a number steps from 0, so both directions then give 1.
        const double start = value.value_or(0.0);
        const bool up = step == &polinetta::PuzzleGame::StepUp;
        // The limits are tested before moving: 99.5 goes up to 100.5, and 100.5 goes up to 100; -3
        // goes up to -2 but down to 1.
        const double expected =
            up ? (start >= 100 ? 100 : start + 1) : (start <= 1 ? 1 : start - 1);
        if (!SameToFifteenDigits(expected, *stepped)) {
            Fail("the stepper moved the number wrongly", text);
        }
    }
    return 0;
}
