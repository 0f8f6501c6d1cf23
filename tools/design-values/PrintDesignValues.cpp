// Writes the design values that scripts need as shell assignments, from the game's own tables.
//   polinetta_design_values <file>
// Places are in twips, left, top, width and height within the window's client area (the
// window's own is its outer place on the screen); divide by TWIPS_PER_PIXEL for pixels.
#include "ClockText.h"
#include "DesignValues.h"
#include "GameRules.h"
#include "GameTexts.h"
#include "ProblemBank.h"
#include "window/WindowLayout.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

namespace polinetta::ui {
namespace {

// Picture2 element 9 as PICTURE2_9.
std::string VariableName(std::string_view name, int index) {
    std::string variable;
    for (char character : name) {
        variable += static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
    }
    if (index != NoIndex) {
        // Appended piece by piece: "_" + std::to_string(...) draws GCC 12's false -Wrestrict.
        variable += '_';
        variable += std::to_string(index);
    }
    return variable;
}

std::string Quoted(std::string_view text) {
    std::string quoted = "'";
    for (char character : text) {
        quoted += character == '\'' ? std::string("'\\''") : std::string(1, character);
    }
    return quoted + "'";
}

// As a screen shows it: RRGGBB.
std::string ScreenColour(Colour colour) {
    char text[7];
    std::snprintf(text, sizeof text, "%02X%02X%02X", RedOf(colour), GreenOf(colour),
                  BlueOf(colour));
    return text;
}

class Writer {
public:
    explicit Writer(std::ofstream& out) : out_(out) {}

    void Assign(const std::string& variable, const std::string& value) {
        out_ << variable << '=' << value << '\n';
    }

    // NAME_PLACE, NAME_CENTRE and, where the design names a plain colour, NAME_BACK.
    void Control(std::string_view name, int index, const Rect& place, Colour backColor) {
        const std::string variable = VariableName(name, index);
        Assign(variable + "_PLACE",
               '"' + std::to_string(place.left) + ' ' + std::to_string(place.top) + ' ' +
                   std::to_string(place.width) + ' ' + std::to_string(place.height) + '"');
        Assign(variable + "_CENTRE", '"' + std::to_string(place.left + place.width / 2) + ' ' +
                                         std::to_string(place.top + place.height / 2) + '"');
        if (IsPlainColour(backColor)) {
            Assign(variable + "_BACK", ScreenColour(backColor));
        }
    }

private:
    std::ofstream& out_;
};

} // namespace
} // namespace polinetta::ui

int main(int argc, char* argv[]) {
    using namespace polinetta;
    using namespace polinetta::ui;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <file>\n", argv[0]);
        return 2;
    }
    std::ofstream out(argv[1]);
    out << "# Written by polinetta_design_values from the game's tables, for scripts to source.\n";
    Writer writer(out);
    writer.Assign("TWIPS_PER_PIXEL", std::to_string(TwipsPerPixel));
    writer.Assign("TEXT_BOX_MAX_LENGTH", std::to_string(TextBoxMaxLength));
    writer.Assign("PROBLEM_COUNT", std::to_string(ProblemCount));
    writer.Assign("MISS_LIMIT", std::to_string(MissLimit));
    // The two messages that the logic writes out from the miss limit, as the window shows them.
    writer.Assign("MISS_LIMIT_NOTICE", Quoted(texts::MissLimitNotice()));
    writer.Assign("MISS_LIMIT_REACHED_MESSAGE", Quoted(texts::MissLimitReachedMessage()));
    // The time box before the first problem, which start-up writes from a count of -1.
    writer.Assign("CLOCK_TEXT_AT_START", Quoted(RenderElapsedText(-1)));
    writer.Assign("BLANK_COLOR", ScreenColour(BlankColor));
    writer.Control("Form1", NoIndex, Form1Design.outerPlace, SchemeDefault);
    writer.Assign("FORM1_CAPTION", Quoted(Form1Design.caption));
    for (int cell = 0; cell < CellCount; ++cell) {
        writer.Control("Picture1", cell, CellPlace(cell), Design.cellColours[cell]);
    }
    // The answer squares' design colours in cell order, in one list ("-" where the design names
    // no plain colour): they start hidden, so they are no controls to look for on the screen, as
    // a NAME_BACK is.
    std::string answerColours;
    for (int cell = 0; cell < CellCount; ++cell) {
        const Colour colour = Design.answerColours[cell];
        answerColours += cell == 0 ? "" : " ";
        answerColours += IsPlainColour(colour) ? ScreenColour(colour) : "-";
    }
    writer.Assign("PICTURE3_BACKS", '"' + answerColours + '"');
    for (const PanelDesign& panel : PanelDesigns) {
        writer.Control(panel.name, panel.index, panel.place, panel.backColor);
    }
    for (const TextBoxDesign& box : TextBoxDesigns) {
        writer.Control(box.name, NoIndex, box.place, SchemeDefault);
    }
    for (const ButtonDesign& button : ButtonDesigns) {
        writer.Control(button.name, NoIndex, button.place, button.backColor);
        writer.Assign(VariableName(button.name, NoIndex) + "_CAPTION", Quoted(button.caption));
    }
    for (const LabelDesign& label : LabelDesigns) {
        writer.Control(label.name, NoIndex, label.place, label.backColor);
        writer.Assign(VariableName(label.name, NoIndex) + "_CAPTION", Quoted(label.caption));
    }
    out.close();
    return out ? 0 : 1;
}
