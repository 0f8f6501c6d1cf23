// Builds the window: the labels, then every other control, each from its design in stacking order.
#include "window/Form1.h"

#include "DesignValues.h"
#include "platform/DrawnImages.h"
#include "window/CaptionLabel.h"
#include "window/CommandButton.h"
#include "window/Fonts.h"
#include "window/QtConversions.h"
#include "window/ScreenPlace.h"
#include "window/TextBoxStyle.h"
#include "window/WindowLayout.h"

#include <QEvent>
#include <QHash>
#include <QScreen>
#include <QWindow>
#include <array>
#include <cstddef>

namespace polinetta::ui {
namespace {

QRect ToPixels(const Rect& place) {
    return {ui::ToPixels(place.left), ui::ToPixels(place.top), ui::ToPixels(place.width),
            ui::ToPixels(place.height)};
}

// A named colour replaces the scheme's; the scheme default leaves the pinned palette alone.
void ApplyColours(QWidget& widget, Colour back, Colour fore, QPalette::ColorRole backRole,
                  QPalette::ColorRole foreRole) {
    QPalette palette = widget.palette();
    if (back != SchemeDefault) {
        palette.setColor(backRole, ToQColor(back));
    }
    if (fore != SchemeDefault) {
        palette.setColor(foreRole, ToQColor(fore));
    }
    widget.setPalette(palette);
}

// Label4 covers the top strip of the message label; the message starts below it.
constexpr int MessageTopMargin = [] {
    const Rect message = DesignNamed(LabelDesigns, MessageLabel).place;
    const Rect above = DesignNamed(LabelDesigns, "Label4").place;
    return above.top + above.height - message.top;
}();

Qt::Alignment ToQtAlignment(TextAlignment alignment) {
    return alignment == TextAlignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
}

} // namespace

QString ControlName(std::string_view name, int index) {
    QString objectName = FromUtf8(name);
    if (index != NoIndex) {
        objectName += QStringLiteral("(%1)").arg(index);
    }
    return objectName;
}

Form1::Form1(ColourMarking marks) : marks_(marks), timer1_(this) {
    setObjectName("Form1");
    setWindowTitle(FromUtf8(Form1Design.caption));
    setAutoFillBackground(true);
    for (const LabelDesign* design : LabelsBuilt) {
        QLabel& label = CreateLabel(*design);
        if (design->name == ui::MessageLabel) {
            label3_ = &label;
            label3_->setContentsMargins(0, ui::ToPixels(MessageTopMargin), 0, 0);
        }
    }
    for (const StackedControl& control : StackedControls) {
        CreateStacked(control);
    }
    SetTabOrder();
    installEventFilter(&pressTracker_);
    for (QWidget* control : findChildren<QWidget*>()) {
        control->installEventFilter(&pressTracker_);
    }
    // Until the window manager states the frame, the client area stands for the outer frame.
    const QRect outer = OuterPlace();
    resize(outer.size());
    move(outer.topLeft());
}

QRect Form1::OuterPlace() const {
    QRect outer = ToPixels(Form1Design.outerPlace);
    outer.moveTopLeft(PlaceOnScreen(outer, screen()->availableGeometry()));
    return outer;
}

void Form1::CreateStacked(const StackedControl& control) {
    switch (control.kind) {
    case ControlKind::Cell:
        CreateCell(control.index);
        return;
    case ControlKind::Swatch:
        swatches_[control.index] = &CreatePanel(*control.panel);
        if (marks_ == ColourMarking::On) {
            swatches_[control.index]->ShowColourMarks();
        }
        return;
    case ControlKind::Bar:
        CreatePanel(*control.panel);
        return;
    case ControlKind::Picture:
        // The second drawing is the one with the marks.
        CreatePanel(*control.panel).SetPicture(Picture4Image[marks_ == ColourMarking::On ? 1 : 0]);
        return;
    case ControlKind::TextBox:
        CreateTextBox(*control.textBox);
        return;
    case ControlKind::Button:
        CreateButton(*control.button);
        return;
    }
}

void Form1::CreateCell(int index) {
    auto* cell = new Panel(Design.cellColours.at(index), this);
    cell->setObjectName(ControlName("Picture1", index));
    cell->setGeometry(ToPixels(CellPlace(index)));

    auto* square = new Panel(Design.answerColours.at(index), cell);
    square->setObjectName(ControlName("Picture3", index));
    const QRect inCell = ToPixels(AnswerSquareInCell);
    square->setGeometry(inCell.translated(Panel::BorderWidth, Panel::BorderWidth));
    square->setVisible(Design.answersVisible);
    if (marks_ == ColourMarking::On) {
        cell->ShowColourMarks();
        square->ShowColourMarks();
    }

    cells_.at(index) = cell;
    answerSquares_.at(index) = square;
}

Panel& Form1::CreatePanel(const PanelDesign& design) {
    auto* panel = new Panel(design.backColor, this);
    panel->setObjectName(ControlName(design.name, design.index));
    panel->setGeometry(ToPixels(design.place));
    return *panel;
}

void Form1::CreateTextBox(const TextBoxDesign& design) {
    auto* box = new QLineEdit(FromUtf8(design.text), this);
    box->setObjectName(ControlName(design.name, NoIndex));
    box->setGeometry(ToPixels(design.place));
    box->setAlignment(Qt::AlignCenter);
    box->setMaxLength(TextBoxMaxLength);
    // At the limit Qt cuts a typed or pasted text between the two halves of a character beyond
    // the Basic Multilingual Plane; the half it kept goes too, as the whole character did not fit.
    QObject::connect(box, &QLineEdit::textEdited, box, [box] {
        const QString text = box->text();
        const qsizetype last = box->cursorPosition() - 1;
        if (last >= 0 && text.at(last).isHighSurrogate() &&
            (last + 1 == text.size() || !text.at(last + 1).isLowSurrogate())) {
            box->backspace();
        }
    });
    box->setFont(MakeFont(design.font));
    box->setStyle(&TheTextBoxStyle());
    // The style's panel fills every pixel of the box, so a repaint of the box (the clock's each
    // second, a typed digit) leaves what lies under it unpainted: the window's background and a
    // caption.
    box->setAttribute(Qt::WA_OpaquePaintEvent);
    textBoxes_.at(static_cast<std::size_t>(design.box)) = box;
}

void Form1::CreateButton(const ButtonDesign& design) {
    auto* button = new CommandButton(FromUtf8(design.caption), this);
    button->setObjectName(ControlName(design.name, NoIndex));
    button->setGeometry(ToPixels(design.place));
    button->setAutoDefault(false);
    button->setDefault(false);
    ApplyColours(*button, design.backColor, SchemeDefault, QPalette::Button, QPalette::ButtonText);
    buttons_.at(design.number - 1) = button;
}

QLabel& Form1::CreateLabel(const LabelDesign& design) {
    auto* label = new CaptionLabel(FromUtf8(design.caption), ToQtAlignment(design.alignment), this);
    captions_.push_back(label);
    label->setObjectName(ControlName(design.name, NoIndex));
    label->setGeometry(ToPixels(design.place));
    label->setFont(MakeFont(design.font));
    ApplyColours(*label, design.backColor, design.foreColor, QPalette::Window,
                 QPalette::WindowText);
    return *label;
}

void Form1::SetTabOrder() {
    // Every control by its name, found in one walk instead of one for each stop.
    QHash<QString, QWidget*> controls;
    for (QWidget* control : findChildren<QWidget*>()) {
        controls.insert(control->objectName(), control);
    }
    QWidget* previous = nullptr;
    auto append = [&previous, &controls, this](std::string_view name, int index) {
        QWidget* next = controls.value(ControlName(name, index));
        if (previous != nullptr) {
            setTabOrder(previous, next);
        }
        previous = next;
    };
    for (const ControlRun& run : TabOrder) {
        for (int index = run.first; index <= run.last; ++index) {
            append(run.name, index);
            if (run.withAnswerSquares) {
                append("Picture3", index);
            }
        }
    }
}

QLineEdit& Form1::Box(TextBox box) const {
    return *textBoxes_.at(static_cast<std::size_t>(box));
}

QWidget* Form1::Control(std::string_view name, int index) const {
    return findChild<QWidget*>(ControlName(name, index));
}

void Form1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FitOuterSize();
}

bool Form1::event(QEvent* event) {
    switch (event->type()) {
    // Sent once show() has asked for the map.
    case QEvent::ShowToParent:
        mapRequested_ = true;
        break;
    // The window manager reports its frame only after the window is mapped.
    case QEvent::WindowStateChange:
    case QEvent::Move:
        FitOuterSize();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

// The design's place and size include the frame: the client area is what the frame leaves of
// it, placed inside the frame, so that no manager's gravity shifts it. The fit is made once, from
// the first frame the window manager states in the normal state; where it states none, the
// window is left as it is. Later frames are not trusted: while the window is maximised or being
// restored the manager may report the maximised frame, and any geometry the window sets
// overrides the place and size the manager restores.
void Form1::FitOuterSize() {
    // Before the map no window manager can have stated a frame, and asking would only wait for
    // the X server twice.
    if ((statedFrame_.StatedOnceMapped() && !mapRequested_) || outerFitted_ ||
        windowHandle() == nullptr ||
        (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))) {
        return;
    }
    const QMargins frame = statedFrame_.Around(*windowHandle());
    if (frame.isNull()) {
        return;
    }
    outerFitted_ = true;
    setGeometry(OuterPlace().marginsRemoved(frame));
}

} // namespace polinetta::ui
