// The design of the window: every control's place, size, colours, caption and font, in twips.
#pragma once

#include "BoardGeometry.h"
#include "Colour.h"
#include "ControlSurface.h"
#include "DesignValues.h"
#include "ProblemBank.h"

#include <array>
#include <string_view>

namespace polinetta::ui {

// 15 twips make one device-independent pixel at 96 dots per inch.
inline constexpr int TwipsPerPixel = 15;
constexpr int ToPixels(int twips) {
    return twips / TwipsPerPixel;
}

// A colour the design leaves to the desktop scheme: the face colour for panels, labels, buttons
// and the window; the window background for text boxes.
inline constexpr Colour SchemeDefault = colours::DefaultPanelBackground;

enum class TextAlignment { Left, Centre };

// The Japanese face at a size in pixels.
struct FontDesign {
    int pixelSize;
    bool bold;
    bool italic;
};

// Named by their size in pixels: the design's 11.25, 14.25, 15.75 and 18 points at 96 dpi.
inline constexpr FontDesign Font15Px = {15, false, false};
inline constexpr FontDesign Font15PxBold = {15, true, false};
inline constexpr FontDesign Font19Px = {19, false, false};
inline constexpr FontDesign Font19PxBold = {19, true, false};
inline constexpr FontDesign Font19PxItalic = {19, false, true};
inline constexpr FontDesign Font21Px = {21, false, false};
inline constexpr FontDesign Font24Px = {24, false, false};
inline constexpr FontDesign Font24PxBold = {24, true, false};

struct Rect {
    int left;
    int top;
    int width;
    int height;
};

inline constexpr int NoIndex = -1;

// Panels: the palette, the bars and the picture. The cells and answer squares follow CellPlace.
struct PanelDesign {
    std::string_view name;
    int index;
    Rect place;
    Colour backColor;
};

struct TextBoxDesign {
    std::string_view name;
    TextBox box; // the box as the logic names it
    Rect place;
    std::string_view text;
    FontDesign font;
};

// Buttons keep the toolkit's default font.
struct ButtonDesign {
    std::string_view name;
    int number; // Command1 is button 1
    Rect place;
    std::string_view caption;
    Colour backColor;
};

struct LabelDesign {
    std::string_view name;
    Rect place;
    std::string_view caption;
    FontDesign font;
    TextAlignment alignment;
    Colour backColor;
    Colour foreColor;
};

struct FormDesign {
    std::string_view caption;
    Rect outerPlace; // frame included
};

inline constexpr FormDesign Form1Design = {"velqorギャラリー\u3000ポリネッタ",
                                           {1710, 1650, 8175, 9660}};

inline constexpr int CellSize = 615;
inline constexpr int CellPitch = 720;
inline constexpr int BoardLeft = 480;
inline constexpr int BoardTop = 360;
inline constexpr Rect AnswerSquareInCell = {120, 120, 375, 375};

constexpr Rect CellPlace(int cell) {
    return {BoardLeft + CellPitch * ColumnOf(cell), BoardTop + CellPitch * RowOf(cell), CellSize,
            CellSize};
}

inline constexpr Colour Olive = 0x00008080;
inline constexpr Colour DarkYellow = 0x0000C0C0;
// Command1's face, Label9's title and the green captions of Label8 and Label10: the design's own
// red and green, the same shades as two of the palette's but not tied to it, so that a change of
// the palette leaves these controls as they are.
inline constexpr Colour DesignRed = 0x000000FF;
inline constexpr Colour DesignGreen = 0x0000C000;

// clang-format off
inline constexpr auto PanelDesigns = std::to_array<PanelDesign>({
    // The palette; its colours are the controls' design values.
    {"Picture2", 0, {480, 4680, 375, 375}, DesignSwatchColour(0)},
    {"Picture2", 1, {960, 4680, 375, 375}, DesignSwatchColour(1)},
    {"Picture2", 2, {1440, 4680, 375, 375}, DesignSwatchColour(2)},
    {"Picture2", 3, {1920, 4680, 375, 375}, DesignSwatchColour(3)},
    {"Picture2", 4, {2400, 4680, 375, 375}, DesignSwatchColour(4)},
    {"Picture2", 9, {3360, 4560, 615, 615}, DesignSwatchColour(9)},
    // The olive frame around the board.
    {"Picture5", 0, {360, 240, 3735, 135}, Olive},
    {"Picture5", 1, {360, 3840, 3735, 135}, Olive},
    {"Picture6", 0, {3960, 360, 135, 3495}, Olive},
    {"Picture6", 1, {360, 360, 135, 3495}, Olive},
    // The pink outline of the centre plus.
    {"Picture7", 0, {1800, 960, 855, 135}, colours::Pink},
    {"Picture7", 1, {1080, 1680, 855, 135}, colours::Pink},
    {"Picture7", 2, {2520, 1680, 855, 135}, colours::Pink},
    {"Picture7", 3, {1080, 2400, 855, 135}, colours::Pink},
    {"Picture7", 4, {2520, 2400, 855, 135}, colours::Pink},
    {"Picture7", 5, {1800, 3120, 855, 135}, colours::Pink},
    {"Picture8", 0, {1800, 1080, 135, 615}, colours::Pink},
    {"Picture8", 1, {2520, 1080, 135, 615}, colours::Pink},
    {"Picture8", 2, {1080, 1800, 135, 615}, colours::Pink},
    {"Picture8", 3, {3240, 1800, 135, 615}, colours::Pink},
    {"Picture8", 4, {1800, 2520, 135, 615}, colours::Pink},
    {"Picture8", 5, {2520, 2520, 135, 615}, colours::Pink},
    // The light-green crosses on the diagonals.
    {"Picture9", 0, {480, 960, 1335, 135}, colours::LightGreen},
    {"Picture9", 1, {2640, 960, 1335, 135}, colours::LightGreen},
    {"Picture9", 2, {480, 3120, 1335, 135}, colours::LightGreen},
    {"Picture9", 3, {2640, 3120, 1335, 135}, colours::LightGreen},
    {"Picture10", 0, {1080, 360, 135, 1335}, colours::LightGreen},
    {"Picture10", 1, {3240, 360, 135, 1335}, colours::LightGreen},
    {"Picture10", 2, {1080, 2520, 135, 1335}, colours::LightGreen},
    {"Picture10", 3, {3240, 2520, 135, 1335}, colours::LightGreen},
    // The plain grey gaps.
    {"Picture12", 0, {1920, 1680, 615, 135}, colours::LightGrey},
    {"Picture12", 1, {1920, 2400, 615, 135}, colours::LightGrey},
    {"Picture12", 2, {3360, 1680, 615, 135}, colours::LightGrey},
    {"Picture12", 3, {3360, 2400, 615, 135}, colours::LightGrey},
    {"Picture12", 4, {480, 1680, 615, 135}, colours::LightGrey},
    {"Picture12", 5, {480, 2400, 615, 135}, colours::LightGrey},
    {"Picture14", 0, {1800, 1800, 135, 615}, colours::LightGrey},
    {"Picture14", 1, {2520, 1800, 135, 615}, colours::LightGrey},
    {"Picture14", 2, {1800, 360, 135, 615}, colours::LightGrey},
    {"Picture14", 3, {2520, 360, 135, 615}, colours::LightGrey},
    {"Picture14", 4, {1800, 3240, 135, 615}, colours::LightGrey},
    {"Picture14", 5, {2520, 3240, 135, 615}, colours::LightGrey},
    // The picture beside the side panel.
    {"Picture4", NoIndex, {5040, 3600, 1455, 2055}, SchemeDefault},
});

inline constexpr auto TextBoxDesigns = std::to_array<TextBoxDesign>({
    {"Text1", TextBox::Text1, {4800, 720, 735, 420}, Design.problemText, Font19Px},
    {"Text2", TextBox::Text2, {5760, 1560, 375, 375}, "", Font15Px},
    {"Text3", TextBox::Text3, {5160, 3000, 2415, 495}, "", Font24PxBold},
});

inline constexpr auto ButtonDesigns = std::to_array<ButtonDesign>({
    {"Command1", 1, {6480, 600, 1095, 615}, "問題セット", DesignRed},
    {"Command2", 2, {6480, 1320, 1095, 615}, "解答を見る", SchemeDefault},
    {"Command3", 3, {6000, 600, 375, 375}, "▲", SchemeDefault},
    {"Command4", 4, {6000, 960, 375, 375}, "▼", SchemeDefault},
});

// Captions that state a number of the game in words of their own.
static_assert(ProblemCount == 10, "Label6 says 全10問");
static_assert(BoardSide == 5 && ColourCount == 5, "Label2 and Label6 say 5X5, ５色 and ５個");

inline constexpr auto LabelDesigns = std::to_array<LabelDesign>({
    {"Label1", {4440, 750, 1695, 495}, "第\u3000\u3000\u3000\u3000問", Font21Px, TextAlignment::Left, SchemeDefault, SchemeDefault},
    {"Label2", {600, 4320, 2295, 255}, "使用する色（５色）", Font15Px, TextAlignment::Centre, SchemeDefault, SchemeDefault},
    {"Label3", {4320, 2160, 3255, 735}, "", Font15PxBold, TextAlignment::Centre, 0x00FFC0C0, 0x000000C0},
    {"Label4", {4320, 1680, 2295, 495}, "お手つき回数\u3000\u3000\u3000\u3000回", Font15Px, TextAlignment::Left, SchemeDefault, SchemeDefault},
    {"Label5", {3240, 4200, 975, 375}, "\u3000選択色", Font15Px, TextAlignment::Left, SchemeDefault, SchemeDefault},
    {"Label6", {240, 6960, 7455, 975},
     "\u3000ポリネッタ(全10問）    \u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000     \u3000ルール\u3000\u3000"
     "5X5の枠に5色の色が縦・横・対角線および中央の＋の５個のマスに重複しないように１色ずつ入ります。",
     Font19PxBold, TextAlignment::Left, colours::LightGreen, 0x00FF8080},
    {"Label7", {4320, 3120, 855, 495}, "時間", Font21Px, TextAlignment::Centre, SchemeDefault, SchemeDefault},
    {"Label8", {480, 6480, 6975, 375}, "velqorギャラリー\u3000パズルコーナー", Font24Px, TextAlignment::Centre, DarkYellow, DesignGreen},
    {"Label9", {4440, 120, 3255, 375}, "ポリネッタ", Font19PxItalic, TextAlignment::Centre, DarkYellow, DesignRed},
    {"Label10", {120, 5880, 7575, 615},
     "velqorギャラリーでは毎月新しいパズルを公開しています。ポリネッタのほかにも数字や図形のパズルを多数そろえました。ぜひ遊んでみてください。",
     Font15Px, TextAlignment::Left, SchemeDefault, DesignGreen},
    {"Label11", {480, 8400, 7095, 375}, "https://www.example.com/velqor/\u3000\u3000puzzle@example.com", Font15Px, TextAlignment::Left, SchemeDefault, 0x00008000},
    {"Label12", {240, 8040, 2655, 375}, "ご意見ご感想はこちらまで", Font15Px, TextAlignment::Left, SchemeDefault, 0x000080FF},
    {"Label13", {0, 8760, 7935, 735},
     "このソフトはフリーソフトです。個人で楽しむ範囲でご自由にお使いください。無断での転載・再配布・販売はご遠慮ください。作成日：2026年12月22日",
     Font15Px, TextAlignment::Left, SchemeDefault, Olive},
});
// clang-format on

// A run of elements of one control array, or a single control when first and last are NoIndex.
struct ControlRun {
    std::string_view name;
    int first = NoIndex;
    int last = NoIndex;
    // In the Tab order, each cell of the run is followed by its answer square.
    bool withAnswerSquares = false;
};

// What the window builds for a control above the labels, and from which table.
enum class ControlKind {
    Cell,    // Picture1, with its answer square Picture3 inside; placed by CellPlace
    Swatch,  // a palette panel from PanelDesigns
    Bar,     // a panel from PanelDesigns that only shows its colour
    Picture, // the panel from PanelDesigns that shows the bitmap
    TextBox, // from TextBoxDesigns
    Button,  // from ButtonDesigns
};

// The controls of one kind in a stacking run: elements first to last, or one single control.
struct StackedRun {
    ControlKind kind;
    std::string_view name;
    int first = NoIndex;
    int last = NoIndex;
};

// The labels from the lowest to the highest. Every label lies below every other control.
inline constexpr auto LabelsFromBottom = std::to_array<std::string_view>(
    {"Label1", "Label3", "Label4", "Label2", "Label5", "Label6", "Label7", "Label8", "Label9",
     "Label10", "Label11", "Label12", "Label13"});

// The label that the logic writes its messages into.
inline constexpr std::string_view MessageLabel = "Label3";

// The other controls from the lowest to the highest: where two overlap, the later one is drawn on
// top and takes the mouse. Each element is built from its row in the design table of its kind.
// clang-format off
inline constexpr auto StackingFromBottom = std::to_array<StackedRun>({
    {ControlKind::Cell, "Picture1", 0, 0},
    {ControlKind::Button, "Command1"},
    {ControlKind::Swatch, "Picture2", 0, 3},
    {ControlKind::Button, "Command2"},
    {ControlKind::Button, "Command3"},
    {ControlKind::Button, "Command4"},
    {ControlKind::TextBox, "Text1"},
    {ControlKind::TextBox, "Text2"},
    {ControlKind::TextBox, "Text3"},
    {ControlKind::Picture, "Picture4"},
    {ControlKind::Cell, "Picture1", 1, 24},
    {ControlKind::Swatch, "Picture2", 4, 4},
    {ControlKind::Swatch, "Picture2", 9, 9},
    // The bars: the olive frame lowest, then the pink outline, the green crosses, the grey gaps.
    {ControlKind::Bar, "Picture5", 0, 1},
    {ControlKind::Bar, "Picture6", 0, 1},
    {ControlKind::Bar, "Picture7", 0, 5},
    {ControlKind::Bar, "Picture8", 0, 5},
    {ControlKind::Bar, "Picture9", 0, 3},
    {ControlKind::Bar, "Picture10", 0, 3},
    {ControlKind::Bar, "Picture12", 0, 1},
    {ControlKind::Bar, "Picture14", 0, 5},
    {ControlKind::Bar, "Picture12", 2, 5},
});

// The Tab order; each cell's answer square follows its cell.
inline constexpr auto TabOrder = std::to_array<ControlRun>({
    {"Picture1", 0, 0},
    {"Command1"},
    {"Picture2", 0, 3},
    {"Picture3", 0, 0},
    {"Command2"},
    {"Command3"},
    {"Command4"},
    {"Text1"},
    {"Text2"},
    {"Text3"},
    {"Picture4"},
    {"Picture1", 1, 24, true},
    {"Picture2", 4, 4},
    {"Picture2", 9, 9},
    {"Picture5", 0, 1},
    {"Picture6", 0, 1},
    {"Picture7", 0, 5},
    {"Picture8", 0, 5},
    {"Picture9", 0, 3},
    {"Picture10", 0, 3},
    {"Picture12", 0, 1},
    {"Picture14", 0, 5},
    {"Picture12", 2, 5},
});

// clang-format on

// The design of name(index) in one of the tables above; only panels are arrays. Found when
// compiled: a control that the orders above name and no table designs stops the build at the
// throw below. A design that no order names is found by the layout test.
template <typename Design, std::size_t Rows>
consteval const Design& DesignNamed(const std::array<Design, Rows>& designs, std::string_view name,
                                    int index = NoIndex) {
    for (const Design& design : designs) {
        int designIndex = NoIndex;
        if constexpr (requires { design.index; }) {
            designIndex = design.index;
        }
        if (design.name == name && designIndex == index) {
            return design;
        }
    }
    throw "a control without a design";
}

// The labels' designs from the lowest to the highest, as the window builds them.
consteval auto LabelDesignsFromBottom() {
    std::array<const LabelDesign*, LabelsFromBottom.size()> designs{};
    for (std::size_t position = 0; position < designs.size(); ++position) {
        designs[position] = &DesignNamed(LabelDesigns, LabelsFromBottom[position]);
    }
    return designs;
}
inline constexpr auto LabelsBuilt = LabelDesignsFromBottom();

// One control above the labels as the window builds it, with its design; a cell has none, as
// CellPlace and the design values place and colour it.
struct StackedControl {
    ControlKind kind;
    int index; // the element, NoIndex for a single control
    const PanelDesign* panel = nullptr;
    const TextBoxDesign* textBox = nullptr;
    const ButtonDesign* button = nullptr;
};

consteval std::size_t StackedCount() {
    std::size_t count = 0;
    for (const StackedRun& run : StackingFromBottom) {
        count += static_cast<std::size_t>(run.last - run.first + 1);
    }
    return count;
}

consteval auto StackedControlsFromBottom() {
    std::array<StackedControl, StackedCount()> controls{};
    std::size_t position = 0;
    for (const StackedRun& run : StackingFromBottom) {
        for (int index = run.first; index <= run.last; ++index) {
            StackedControl control{run.kind, index};
            switch (run.kind) {
            case ControlKind::Cell:
                break;
            case ControlKind::Swatch:
            case ControlKind::Bar:
            case ControlKind::Picture:
                control.panel = &DesignNamed(PanelDesigns, run.name, index);
                break;
            case ControlKind::TextBox:
                control.textBox = &DesignNamed(TextBoxDesigns, run.name);
                break;
            case ControlKind::Button:
                control.button = &DesignNamed(ButtonDesigns, run.name);
                break;
            }
            controls[position++] = control;
        }
    }
    return controls;
}
// The controls above the labels from the lowest to the highest, each with its design.
inline constexpr auto StackedControls = StackedControlsFromBottom();

} // namespace polinetta::ui
