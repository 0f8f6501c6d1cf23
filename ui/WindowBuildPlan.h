// The stacking order resolved, when the window is compiled, to the designs it builds: a control
// that has no design of its kind, or a design stacked twice or never, stops the compilation.
#pragma once

#include "DesignValues.h"
#include "WindowLayout.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace polinetta::ui::build_plan {

// One control to create: its kind, its element (NoIndex for a single control), and its row in
// the design table of its kind; a cell has no row.
struct BuildStep {
    ControlKind kind;
    int index;
    std::size_t design;
};

// A throw in the functions below stops the compilation of BuildOrder with the reason.
template <typename Table>
constexpr std::size_t DesignRow(const Table& table, std::string_view name, int index) {
    for (std::size_t row = 0; row < table.size(); ++row) {
        if (table[row].name == name) {
            if (index != NoIndex) {
                throw "only panels are arrays";
            }
            return row;
        }
    }
    throw "a stacked control has no design of its kind";
}

constexpr std::size_t PanelRow(std::string_view name, int index) {
    for (std::size_t row = 0; row < PanelDesigns.size(); ++row) {
        if (PanelDesigns[row].name == name && PanelDesigns[row].index == index) {
            return row;
        }
    }
    throw "a stacked panel has no design";
}

constexpr bool IsPaletteElement(int element) {
    for (const SwatchDesign& swatch : Design.swatches) {
        if (swatch.element == element) {
            return true;
        }
    }
    return false;
}

constexpr std::size_t DesignRowOf(const StackedRun& run, int index) {
    switch (run.kind) {
    case ControlKind::Cell:
        if (run.name != "Picture1" || index < 0 || index >= CellCount) {
            throw "the cells are Picture1(0) to Picture1(24)";
        }
        return 0;
    case ControlKind::Swatch:
        if (run.name != "Picture2" || !IsPaletteElement(index)) {
            throw "a swatch is an element of Picture2 that the design values list";
        }
        return PanelRow(run.name, index);
    case ControlKind::Bar:
    case ControlKind::Picture:
        return PanelRow(run.name, index);
    case ControlKind::TextBox:
        return DesignRow(TextBoxDesigns, run.name, index);
    case ControlKind::Button:
        return DesignRow(ButtonDesigns, run.name, index);
    }
    throw "a control kind the window cannot build";
}

// The design table a kind is built from; cells are built from none.
enum class DesignTable { None, Panels, TextBoxes, Buttons };

constexpr DesignTable TableOf(ControlKind kind) {
    switch (kind) {
    case ControlKind::Cell:
        return DesignTable::None;
    case ControlKind::Swatch:
    case ControlKind::Bar:
    case ControlKind::Picture:
        return DesignTable::Panels;
    case ControlKind::TextBox:
        return DesignTable::TextBoxes;
    case ControlKind::Button:
        return DesignTable::Buttons;
    }
    throw "a control kind the window cannot build";
}

template <std::size_t Steps>
constexpr void CheckEachDesignBuiltOnce(const std::array<BuildStep, Steps>& steps,
                                        DesignTable table, std::size_t rows) {
    for (std::size_t row = 0; row < rows; ++row) {
        int built = 0;
        for (const BuildStep& step : steps) {
            built += TableOf(step.kind) == table && step.design == row ? 1 : 0;
        }
        if (built != 1) {
            throw "every design is stacked exactly once";
        }
    }
}

consteval std::size_t StackedControlCount() {
    std::size_t count = 0;
    for (const StackedRun& run : StackingFromBottom) {
        count += static_cast<std::size_t>(run.last - run.first + 1);
    }
    return count;
}

consteval auto PlanBuild() {
    std::array<BuildStep, StackedControlCount()> steps{};
    std::size_t next = 0;
    int cells = 0;
    for (const StackedRun& run : StackingFromBottom) {
        for (int index = run.first; index <= run.last; ++index) {
            steps[next++] = {run.kind, index, DesignRowOf(run, index)};
            cells += run.kind == ControlKind::Cell ? 1 : 0;
        }
    }
    if (cells != CellCount) {
        throw "the window has 25 cells";
    }
    // Form1 keeps its handles in the order of the logic's TextBox and of the button numbers.
    for (std::size_t row = 0; row < TextBoxDesigns.size(); ++row) {
        if (static_cast<std::size_t>(TextBoxDesigns[row].box) != row) {
            throw "the text boxes are listed as TextBox orders them";
        }
    }
    for (std::size_t row = 0; row < ButtonDesigns.size(); ++row) {
        if (ButtonDesigns[row].number != static_cast<int>(row) + 1) {
            throw "the buttons are listed by number";
        }
    }
    CheckEachDesignBuiltOnce(steps, DesignTable::Panels, PanelDesigns.size());
    CheckEachDesignBuiltOnce(steps, DesignTable::TextBoxes, TextBoxDesigns.size());
    CheckEachDesignBuiltOnce(steps, DesignTable::Buttons, ButtonDesigns.size());
    return steps;
}

consteval auto PlanLabels() {
    std::array<std::size_t, LabelsFromBottom.size()> rows{};
    for (std::size_t position = 0; position < rows.size(); ++position) {
        rows[position] = DesignRow(LabelDesigns, LabelsFromBottom[position], NoIndex);
    }
    for (std::size_t row = 0; row < LabelDesigns.size(); ++row) {
        int built = 0;
        for (std::size_t stacked : rows) {
            built += stacked == row ? 1 : 0;
        }
        if (built != 1) {
            throw "every label is stacked exactly once";
        }
    }
    return rows;
}

// The rows of LabelDesigns from the lowest label to the highest, and the message label's row.
inline constexpr auto LabelOrder = PlanLabels();
inline constexpr std::size_t MessageLabelRow = DesignRow(LabelDesigns, MessageLabel, NoIndex);

// The stacking order of the other controls resolved to designs when the window is compiled.
inline constexpr auto BuildOrder = PlanBuild();

} // namespace polinetta::ui::build_plan
