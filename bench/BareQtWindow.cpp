// The reference for the game's start-up and its clicks, keys and clock: a plain Qt window with the
// same kinds and numbers of widgets, in the same places, colours, captions, fonts and style, and
// no game behind it. A click on a cell changes its colour, as a plain Qt program repaints a
// control; with --clock, a 1 s QTimer writes the seconds into the time box.
#include "window/QtConversions.h"
#include "window/WindowLayout.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QTimer>
#include <QWidget>
#include <cstring>

namespace {

using namespace polinetta;
using namespace polinetta::ui;

QRect ToPixelRect(const Rect& place) {
    return {ToPixels(place.left), ToPixels(place.top), ToPixels(place.width),
            ToPixels(place.height)};
}

// Starts from the widget's present palette, so two calls with different roles add up, as a label's
// background and text do. A colour that is not plain sets nothing, and the widget keeps what it
// inherits from its parent or the application.
void Colour(QWidget& widget, polinetta::Colour colour, QPalette::ColorRole role) {
    if (IsPlainColour(colour)) {
        QPalette palette = widget.palette();
        palette.setColor(role, ToQColor(colour));
        widget.setPalette(palette);
    }
}

// The family comes from the application's font, so main must set that font before a control is
// made; the design decides only size, weight and slant.
QFont Font(const FontDesign& design) {
    QFont font = QApplication::font();
    font.setPixelSize(design.pixelSize);
    font.setWeight(design.bold ? QFont::Bold : QFont::Normal);
    font.setItalic(design.italic);
    return font;
}

// Each click swaps its colour for the palette's next one.
class ClickableCell final : public QFrame {
public:
    using QFrame::QFrame;

protected:
    // A press on the answer square counts too: a plain QFrame ignores mouse events, so Qt passes
    // them up to the cell that is its parent.
    void mouseReleaseEvent(QMouseEvent* event) override {
        QFrame::mouseReleaseEvent(event);
        QPalette palette = this->palette();
        // Cyan turns red and any other colour turns cyan: a yellow cell goes cyan, red, cyan. Each
        // release therefore changes the colour and causes a repaint.
        palette.setColor(QPalette::Window, palette.color(QPalette::Window) == Qt::cyan
                                               ? QColor(Qt::red)
                                               : QColor(Qt::cyan));
        setPalette(palette);
    }
};

QFrame* MakePanel(QWidget* parent, const QRect& place, polinetta::Colour colour,
                  bool clickable = false) {
    auto* panel = clickable ? new ClickableCell(parent) : new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(2);
    // Without this the frame would draw only its border, and the Window colour, including the one
    // a click sets, would not show.
    panel->setAutoFillBackground(true);
    Colour(*panel, colour, QPalette::Window);
    panel->setGeometry(place);
    return panel;
}

void CreateLabel(QWidget& window, const LabelDesign& design) {
    auto* label = new QLabel(FromUtf8(design.caption), &window);
    label->setWordWrap(true);
    label->setAlignment(
        (design.alignment == TextAlignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft) |
        Qt::AlignTop);
    label->setAutoFillBackground(true);
    label->setFont(Font(design.font));
    Colour(*label, design.backColor, QPalette::Window);
    Colour(*label, design.foreColor, QPalette::WindowText);
    label->setGeometry(ToPixelRect(design.place));
}

// The same order and designs as the game's window build, from the same tables.
void Create(QWidget& window, const StackedControl& control) {
    switch (control.kind) {
    case ControlKind::Cell: {
        const int index = control.index;
        QFrame* cell =
            MakePanel(&window, ToPixelRect(CellPlace(index)), Design.cellColours.at(index), true);
        // The square is the cell's child, so its position counts from the cell's outer corner. The
        // shift of 2 pixels each way equals the frame width set in MakePanel: a square designed at
        // (5, 5) lands at (7, 7).
        MakePanel(cell, ToPixelRect(AnswerSquareInCell).translated(2, 2),
                  Design.answerColours.at(index));
        return;
    }
    case ControlKind::Swatch:
    case ControlKind::Bar:
    case ControlKind::Picture: {
        const PanelDesign& design = *control.panel;
        MakePanel(&window, ToPixelRect(design.place), design.backColor);
        return;
    }
    case ControlKind::TextBox: {
        const TextBoxDesign& design = *control.textBox;
        auto* box = new QLineEdit(FromUtf8(design.text), &window);
        // main finds the time box by this name when the clock is asked for.
        box->setObjectName(FromUtf8(design.name));
        box->setAlignment(Qt::AlignCenter);
        box->setFont(Font(design.font));
        box->setGeometry(ToPixelRect(design.place));
        return;
    }
    case ControlKind::Button: {
        const ButtonDesign& design = *control.button;
        // No font is set here, so the caption uses the application's 12-pixel one.
        auto* button = new QPushButton(FromUtf8(design.caption), &window);
        Colour(*button, design.backColor, QPalette::Button);
        button->setGeometry(ToPixelRect(design.place));
        return;
    }
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("IPAPGothic")});
    font.setPixelSize(12);
    QApplication::setFont(font);

    QWidget window;
    window.setWindowTitle(FromUtf8(Form1Design.caption));
    // Siblings made later lie on top, so the labels are at the bottom and the controls stack in
    // their table's order.
    for (const LabelDesign* design : LabelsBuilt) {
        CreateLabel(window, *design);
    }
    for (const StackedControl& control : StackedControls) {
        Create(window, control);
    }
    const QRect outer = ToPixelRect(Form1Design.outerPlace);
    window.setGeometry(outer);
    // Shown only after the children exist: a child added to a visible window stays hidden until it
    // is shown itself.
    window.show();
    QTimer clock;
    // The timer's lambda holds this by reference, which works because main stays in exec while the
    // clock ticks.
    int seconds = 0;
    // Only the last argument is looked at, after QApplication has taken its own options out of
    // argv. The first tick comes after one second and writes 1.
    if (argc > 1 && std::strcmp(argv[argc - 1], "--clock") == 0) {
        auto* timeBox = window.findChild<QLineEdit*>(QStringLiteral("Text3"));
        QObject::connect(&clock, &QTimer::timeout, timeBox,
                         [timeBox, &seconds] { timeBox->setText(QString::number(++seconds)); });
        clock.start(1000);
    }
    return QApplication::exec();
}
