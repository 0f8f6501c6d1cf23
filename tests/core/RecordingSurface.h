// A control surface without a window: it starts from the design values and logs every write.
#pragma once

#include "ControlSurface.h"
#include "DesignValues.h"

#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace polinetta::testing {

// Writes made through the interface change the state and add a log entry. Tests may also assign
// the public fields directly, to stand for typed text or a prepared board, and such changes leave
// no trace in the log.
class RecordingSurface final : public ControlSurface {
public:
    // The fields are assigned directly, so the log starts empty. The second and third text boxes
    // and the message start as empty strings.
    RecordingSurface() {
        cells = Design.cellColours;
        answers = Design.answerColours;
        answersVisible.fill(Design.answersVisible);
        for (const SwatchDesign& swatch : Design.swatches) {
            swatches[swatch.element] = swatch.colour;
        }
        text1 = std::string(Design.problemText);
        interval = Design.timerInterval;
    }

    Colour ReadBackColor(PanelArray array, int index) const override {
        switch (array) {
        case PanelArray::Picture1:
            return cells.at(CheckedCell(index));
        case PanelArray::Picture3:
            return answers.at(CheckedCell(index));
        case PanelArray::Picture2:
            break;
        }
        // Looked up with find, because the map's index operator would add a missing element and
        // cannot be used in a const method.
        const auto swatch = swatches.find(index);
        if (swatch == swatches.end()) {
            throw std::out_of_range("Picture2 has no element " + std::to_string(index));
        }
        return swatch->second;
    }

    void WriteBackColor(PanelArray array, int index, Colour colour) override {
        switch (array) {
        case PanelArray::Picture1:
            cells.at(CheckedCell(index)) = colour;
            log.push_back("Picture1(" + std::to_string(index) + ").BackColor");
            return;
        case PanelArray::Picture3:
            answers.at(CheckedCell(index)) = colour;
            log.push_back("Picture3(" + std::to_string(index) + ").BackColor");
            return;
        case PanelArray::Picture2:
            // A write to a swatch the player chooses from would change the palette itself, so it
            // throws and fails the test that caused it.
            if (index != SelectedSwatchElement) {
                throw std::logic_error("only the selected-colour swatch is ever written");
            }
            swatches[index] = colour;
            log.push_back("Picture2(9).BackColor");
            return;
        }
    }

    bool ReadAnswerVisible(int index) const override {
        return answersVisible.at(CheckedCell(index));
    }
    void WriteAnswerVisible(int index, bool visible) override {
        answersVisible.at(CheckedCell(index)) = visible;
        // The entry records that a write took place but not its value, so a test reads the field
        // to learn whether the square is shown.
        log.push_back("Picture3(" + std::to_string(index) + ").Visible");
    }

    std::string ReadProblemText() const override {
        // Counted even though the method is const, which is why the counter is mutable.
        ++problemTextReads;
        return text1;
    }
    void WriteText(TextBox box, std::string_view text) override {
        switch (box) {
        case TextBox::Text1:
            // The view is copied into a string, since the text it refers to may not outlive the
            // call.
            text1 = std::string(text);
            log.push_back("Text1");
            return;
        case TextBox::Text2:
            text2 = std::string(text);
            log.push_back("Text2");
            return;
        case TextBox::Text3:
            text3 = std::string(text);
            log.push_back("Text3");
            return;
        }
    }

    void WriteMessage(std::string_view caption) override {
        label3 = std::string(caption);
        log.push_back("Label3");
    }
    void WriteTimerInterval(std::int32_t milliseconds) override {
        interval = milliseconds;
        // The value is part of the entry, so a log tells starting the clock, 1000, from stopping
        // it, 0.
        log.push_back("Timer1.Interval=" + std::to_string(milliseconds));
    }
    void Beep() override {
        ++beeps;
        log.push_back("Beep");
    }

    std::array<Colour, CellCount> cells{};
    std::array<Colour, CellCount> answers{};
    std::array<bool, CellCount> answersVisible{};
    std::map<int, Colour> swatches;
    std::string text1;
    std::string text2;
    std::string text3;
    std::string label3;
    std::int32_t interval = 0;
    int beeps = 0;
    mutable int problemTextReads = 0;
    // Entries of all controls share one list in the order of writing, so tests can check the order
    // across controls as well as the number of writes.
    std::vector<std::string> log;

private:
    static int CheckedCell(int index) {
        // Checked while the index is still signed, so that -1 is reported as -1 and not as the
        // huge unsigned number it would become as an array index.
        if (index < 0 || index >= CellCount) {
            throw std::out_of_range("no cell " + std::to_string(index));
        }
        return index;
    }
};

} // namespace polinetta::testing
