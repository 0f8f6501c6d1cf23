// Builds the window: one loop over the stacking order creates every control from its design.
#include "Form1.h"

#include "CaptionLabel.h"
#include "CommandButton.h"
#include "DesignValues.h"
#include "Fonts.h"
#include "QtConversions.h"
#include "WindowLayout.h"

#include <QEvent>
#include <QImageReader>
#include <QPixmap>
#include <QWindow>
#include <stdexcept>
#include <string>

namespace polinetta::ui {
namespace {

// Returns a reference into the table itself, without a copy. A name the table lacks throws, so a
// mismatch between the stacking order and the designs stops the window from being built.
template <typename Table> const auto& FindDesign(const Table& table, std::string_view name) {
    for (const auto& design : table) {
        if (design.name == name) {
            return design;
        }
    }
    throw std::logic_error("no design for " + std::string(name));
}

const PanelDesign& FindPanelDesign(std::string_view name, int index) {
    for (const PanelDesign& design : PanelDesigns) {
        if (design.name == name && design.index == index) {
            return design;
        }
    }
    throw std::logic_error("no design for " + std::string(name) + " " + std::to_string(index));
}

// The number at the end of a single control's name: 2 for "Command2".
int NumberInName(std::string_view name) {
    // Reads one digit only, so a name ending in 12 would give 2; the name must not be empty.
    return name.back() - '0';
}

QRect ToPixels(const Rect& place) {
    // The ui:: is needed: inside this function the plain name finds only the Rect version, which
    // hides the one for single lengths.
    return {ui::ToPixels(place.left), ui::ToPixels(place.top), ui::ToPixels(place.width),
            ui::ToPixels(place.height)};
}

// A named colour replaces the scheme's; the scheme default leaves the pinned palette alone.
void ApplyColours(QWidget& widget, Colour back, Colour fore, QPalette::ColorRole backRole,
                  QPalette::ColorRole foreRole) {
    // Starts from the widget's current palette, so roles not set here keep their colours.
    QPalette palette = widget.palette();
    if (back != SchemeDefault) {
        palette.setColor(backRole, ToQColor(back));
    }
    if (fore != SchemeDefault) {
        palette.setColor(foreRole, ToQColor(fore));
    }
    widget.setPalette(palette);
}

// Read with the built-in PNG reader: left to detect the format, Qt would first load every image
// plugin, and the libraries behind them, to ask each whether it knows the data.
QPixmap ReadPng(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    // A failed read gives a null pixmap, not an exception.
    return QPixmap::fromImage(reader.read());
}

Qt::Alignment ToQtAlignment(TextAlignment alignment) {
    return alignment == TextAlignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
}

} // namespace

// Element 9 of Picture2 becomes "Picture2(9)", a control without an index keeps its bare name.
// Control looks widgets up by this same string, so creation and lookup must both go through here.
QString ControlName(std::string_view name, int index) {
    QString objectName = FromUtf8(name);
    if (index != NoIndex) {
        objectName += QStringLiteral("(%1)").arg(index);
    }
    return objectName;
}

Form1::Form1() : timer1_(this) {
    setObjectName("Form1");
    setWindowTitle(FromUtf8(Form1Design.caption));
    setAutoFillBackground(true);
    // Qt puts a newer sibling above the older ones, so creating from the bottom up gives the
    // stacking without any raise. The last index belongs to the run.
    for (const ControlRun& run : StackingFromBottom) {
        for (int index = run.first; index <= run.last; ++index) {
            CreateControl(run.name, index);
        }
    }
    // Needs every control in place, since it finds them by object name.
    SetTabOrder();
    const QRect outer = ToPixels(Form1Design.outerPlace);
    // The frame is not known yet, so the client area first gets the full outer size; FitOuterSize
    // takes the frame off later.
    resize(outer.size());
    move(outer.topLeft());
}

void Form1::CreateCell(int index) {
    auto* cell = new Panel(Design.cellColours.at(index), this);
    cell->setObjectName(ControlName("Picture1", index));
    cell->setGeometry(ToPixels(CellPlace(index)));

    // A child of the cell, not of the window: it moves and hides with the cell, and its place
    // counts from the cell's corner. The shift by BorderWidth below moves it inside the cell's
    // border.
    auto* square = new Panel(Design.answerColours.at(index), cell);
    square->setObjectName(ControlName("Picture3", index));
    const QRect inCell = ToPixels(AnswerSquareInCell);
    square->setGeometry(inCell.translated(Panel::BorderWidth, Panel::BorderWidth));
    square->setVisible(Design.answersVisible);

    cells_.at(index) = cell;
    answerSquares_.at(index) = square;
}

void Form1::CreateControl(std::string_view name, int index) {
    QWidget* widget = nullptr;
    QRect place;
    // Must come before the general Picture test, which would look for a panel design instead of
    // using CellPlace. The Picture3 squares are made here too, together with their cells.
    if (name == "Picture1") {
        CreateCell(index);
        return;
    }
    if (name.starts_with("Picture")) {
        const PanelDesign& design = FindPanelDesign(name, index);
        auto* panel = new Panel(design.backColor, this);
        if (name == "Picture2") {
            // Indexed by the element number itself, unlike the text boxes and buttons, where
            // number 1 is stored at 0.
            swatches_[index] = panel;
        } else if (name == "Picture4") {
            panel->SetPicture(ReadPng(QStringLiteral(":/images/picture4.png")));
        }
        widget = panel;
        place = ToPixels(design.place);
    } else if (name.starts_with("Text")) {
        const TextBoxDesign& design = FindDesign(TextBoxDesigns, name);
        auto* box = new QLineEdit(FromUtf8(design.text), this);
        box->setAlignment(Qt::AlignCenter);
        box->setMaxLength(TextBoxMaxLength);
        box->setFont(MakeFont(design.font));
        textBoxes_.at(NumberInName(name) - 1) = box;
        widget = box;
        place = ToPixels(design.place);
    } else if (name.starts_with("Command")) {
        const ButtonDesign& design = FindDesign(ButtonDesigns, name);
        auto* button = new CommandButton(FromUtf8(design.caption), this);
        button->setAutoDefault(false);
        button->setDefault(false);
        ApplyColours(*button, design.backColor, SchemeDefault, QPalette::Button,
                     QPalette::ButtonText);
        buttons_.at(NumberInName(name) - 1) = button;
        widget = button;
        place = ToPixels(design.place);
    } else {
        const LabelDesign& design = FindDesign(LabelDesigns, name);
        auto* label =
            new CaptionLabel(FromUtf8(design.caption), ToQtAlignment(design.alignment), this);
        label->setFont(MakeFont(design.font));
        ApplyColours(*label, design.backColor, design.foreColor, QPalette::Window,
                     QPalette::WindowText);
        // The only label kept in a member; the others can be reached by name through Control.
        if (name == "Label3") {
            label3_ = label;
        }
        widget = label;
        place = ToPixels(design.place);
    }
    // Shared by all branches above except Picture1, which has returned after CreateCell set its
    // names and places.
    widget->setObjectName(ControlName(name, index));
    widget->setGeometry(place);
}

// Links the controls in pairs: for A, B, C it calls setTabOrder(A, B) and then (B, C). Each call
// builds on the one before, so the pairs must be made in this order.
void Form1::SetTabOrder() {
    QWidget* previous = nullptr;
    auto append = [&previous, this](std::string_view name, int index) {
        QWidget* next = Control(name, index);
        if (previous != nullptr) {
            setTabOrder(previous, next);
        }
        previous = next;
    };
    for (const ControlRun& run : TabOrder) {
        for (int index = run.first; index <= run.last; ++index) {
            append(run.name, index);
            // Puts each answer square straight after the cell of the same index.
            if (run.withAnswerSquares) {
                append("Picture3", index);
            }
        }
    }
}

QLineEdit& Form1::Box(TextBox box) const {
    switch (box) {
    case TextBox::Text1:
        return *textBoxes_[0];
    case TextBox::Text2:
        return *textBoxes_[1];
    case TextBox::Text3:
        // Leaves the switch for the return below, so every path returns a box.
        break;
    }
    return *textBoxes_[2];
}

QWidget* Form1::Control(std::string_view name, int index) const {
    // The search goes through all descendants, so it also finds the answer squares inside the
    // cells. The result is null when no control has the name.
    return findChild<QWidget*>(ControlName(name, index));
}

void Form1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FitOuterSize();
}

bool Form1::event(QEvent* event) {
    // The window manager reports its frame only after the window is mapped.
    if (event->type() == QEvent::WindowStateChange || event->type() == QEvent::Move) {
        FitOuterSize();
    }
    return QWidget::event(event);
}

// The design's size includes the frame: the client area is what the frame leaves of it.
void Form1::FitOuterSize() {
    // Without a native window there are no margins to read, and a maximized, minimized or
    // full-screen window keeps the size it was given. fittedFrame_ stays as it was, so a later
    // event can still fit the window.
    if (windowHandle() == nullptr ||
        (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))) {
        return;
    }
    const QMargins frame = windowHandle()->frameMargins();
    // Move events come often; each frame is fitted once, so moving the window does not reset its
    // size every time.
    if (frame == fittedFrame_) {
        return;
    }
    // Stored before the resize, so that an event the resize sets off finds the frame already
    // fitted and stops above.
    fittedFrame_ = frame;
    const QRect outer = ToPixels(Form1Design.outerPlace);
    // For example, an outer size of 400 by 300 with margins of 4 left, right and bottom and 24 on
    // top leaves a client area of 392 by 272.
    resize(outer.width() - frame.left() - frame.right(),
           outer.height() - frame.top() - frame.bottom());
}

} // namespace polinetta::ui
