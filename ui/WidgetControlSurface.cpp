// Each ControlSurface operation on the control it names; reads return the stored values.
#include "WidgetControlSurface.h"

#include "DesignValues.h"
#include "window/Form1.h"
#include "window/QtConversions.h"

#include <stdexcept>

namespace polinetta::ui {
namespace {

// Carries out reads and writes on the form's widgets. Each operation except Beep gets the form
// through Window(), so Attach must come first or the call throws. Panel operations find their
// widget with PanelOf. Writes to panels, text boxes and the message label may then go to report_,
// which keeps them only while an action is being gathered.
Panel& PanelOf(Form1& form, PanelArray array, int index) {
    switch (array) {
    case PanelArray::Picture1:
        return form.Cell(index);
    case PanelArray::Picture3:
        return form.AnswerSquare(index);
    case PanelArray::Picture2:
        break;
    }
    return form.Swatch(index);
}

} // namespace

Form1& WidgetControlSurface::Window() const {
    if (form_ == nullptr) {
        throw std::logic_error("the window is not attached yet");
    }
    return *form_;
}

Colour WidgetControlSurface::ReadBackColor(PanelArray array, int index) const {
    return PanelOf(Window(), array, index).BackColor();
}

void WidgetControlSurface::WriteBackColor(PanelArray array, int index, Colour colour) {
    Panel& panel = PanelOf(Window(), array, index);
    // Taken before the write, which replaces the old colour.
    const bool changed = panel.BackColor() != colour;
    panel.SetBackColor(colour);
    if (array == PanelArray::Picture1 && changed) {
        // The selected swatch is reported even when its colour stays the same, while a cell
        // rewritten with its own colour is not. Writes to other swatches go unreported.
        report_.CellColourChanged(index, colour);
    } else if (array == PanelArray::Picture2 && index == SelectedSwatchElement) {
        report_.SelectedColourWritten(colour);
    }
}

bool WidgetControlSurface::ReadAnswerVisible(int index) const {
    // isVisible() would also be false while the window itself is not shown.
    return !Window().AnswerSquare(index).isHidden();
}

void WidgetControlSurface::WriteAnswerVisible(int index, bool visible) {
    Panel& square = Window().AnswerSquare(index);
    // isHidden() is the opposite of visible, so equal values mean a change: a hidden square asked
    // to show compares true with true.
    const bool changed = square.isHidden() == visible;
    square.setVisible(visible);
    if (changed) {
        report_.AnswerVisibilityChanged(visible);
    }
}

std::string WidgetControlSurface::ReadProblemText() const {
    return Window().Box(TextBox::Text1).text().toStdString();
}

void WidgetControlSurface::WriteText(TextBox box, std::string_view text) {
    const QString shown = FromUtf8(text);
    QLineEdit& control = Window().Box(box);
    // Replacing a text with itself changes nothing when no selection, cursor, edit or undo step
    // would go with it, so the box is not repainted: a cell click rewrites the miss and time boxes
    // with what they mostly show already.
    const bool unchanged = control.text() == shown && !control.hasSelectedText() &&
                           control.cursorPosition() == shown.size() && !control.isModified() &&
                           !control.isUndoAvailable() && !control.isRedoAvailable();
    if (!unchanged) {
        control.setText(shown);
    }
    if (box == TextBox::Text1) {
        report_.ProblemNumberWritten(shown);
    } else if (box == TextBox::Text2) {
        // The logic writes the miss count into Text2 in plain decimal digits.
        report_.MissCountShown(shown.toInt());
    }
}

void WidgetControlSurface::WriteMessage(std::string_view caption) {
    const QString shown = FromUtf8(caption);
    Window().MessageLabel().setText(shown);
    report_.MessageWritten(shown);
}

void WidgetControlSurface::WriteTimerInterval(std::int32_t milliseconds) {
    Window().Timer1().SetInterval(milliseconds);
}

void WidgetControlSurface::Beep() {
    beeper_.Beep();
}

} // namespace polinetta::ui
