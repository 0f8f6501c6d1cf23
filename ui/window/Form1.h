// The game's one window, built from the design tables, with handles on its controls.
#pragma once

#include "BoardGeometry.h"
#include "ControlSurface.h"
#include "platform/StatedFrame.h"
#include "window/Panel.h"
#include "window/PlayClock.h"
#include "window/PressTracker.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <array>
#include <map>
#include <span>
#include <string_view>
#include <vector>

namespace polinetta::ui {

class CaptionLabel;

struct PanelDesign;
struct TextBoxDesign;
struct ButtonDesign;
struct LabelDesign;
struct StackedControl;

// Whether each palette colour in the window carries its mark: off, the design's window.
enum class ColourMarking { Off, On };

// The objectName of a control: its design name, with the element in brackets for an array.
QString ControlName(std::string_view name, int index);

class Form1 final : public QWidget {
    Q_OBJECT

public:
    // With marks on, the swatches, the cells, the answer squares and the picture show each
    // palette colour with its mark.
    explicit Form1(ColourMarking marks = ColourMarking::Off);

    Panel& Cell(int index) const { return *cells_.at(index); }
    Panel& AnswerSquare(int index) const { return *answerSquares_.at(index); }
    Panel& Swatch(int element) const { return *swatches_.at(element); }
    QLineEdit& Box(TextBox box) const;
    QLabel& MessageLabel() const { return *label3_; }
    QPushButton& Button(int number) const { return *buttons_.at(number - 1); }
    PlayClock& Timer1() { return timer1_; }

    // Any control by its design name, or nullptr.
    QWidget* Control(std::string_view name, int index) const;

    // Every caption of the window, which the start-up may draw ahead of the first paint.
    std::span<CaptionLabel* const> Captions() const { return captions_; }

    // For a frame drawn inside the window: the window is then its outer size, and no frame that
    // the window system states around it is fitted.
    void KeepOuterSize() { outerFitted_ = true; }

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void CreateStacked(const StackedControl& control);
    void CreateCell(int index);
    Panel& CreatePanel(const PanelDesign& design);
    void CreateTextBox(const TextBoxDesign& design);
    void CreateButton(const ButtonDesign& design);
    QLabel& CreateLabel(const LabelDesign& design);
    void SetTabOrder();
    // The design's outer frame, on the window's screen.
    QRect OuterPlace() const;
    void FitOuterSize();

    const ColourMarking marks_;
    std::array<Panel*, CellCount> cells_{};
    std::array<Panel*, CellCount> answerSquares_{};
    std::map<int, Panel*> swatches_;
    std::array<QLineEdit*, 3> textBoxes_{};
    std::array<QPushButton*, 4> buttons_{};
    QLabel* label3_ = nullptr;
    PlayClock timer1_;
    PressTracker pressTracker_;
    StatedFrame statedFrame_;
    // Set once the window has asked to be mapped: no window manager has seen it before.
    bool mapRequested_ = false;
    bool outerFitted_ = false;
    std::vector<CaptionLabel*> captions_;
};

} // namespace polinetta::ui
