// A real game window for tests: the classic look, a beeper that counts, helpers to find controls.
#pragma once

#include "GameSession.h"
#include "platform/Appearance.h"
#include "sound/Beeper.h"
#include "window/Form1.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWindow>
#include <memory>

namespace polinetta::ui::testing {

class CountingBeeper final : public Beeper {
public:
    void Beep() override { ++beeps; }
    int beeps = 0;
};

// One open window, as the program shows it after start-up.
struct OpenWindow {
    explicit OpenWindow(WindowFrame frame = WindowFrame::System,
                        ColourMarking marks = ColourMarking::Off)
        : session(beeper, frame, marks) {
        session.Open();
        if (!QTest::qWaitForWindowExposed(&session.Window())) {
            qFatal("the window was never exposed");
        }
    }

    Form1& form() { return session.Window(); }
    QWindow* window() { return session.Window().windowHandle(); }

    template <typename Widget = QWidget> Widget* Find(const char* name, int index = -1) {
        auto* widget = qobject_cast<Widget*>(form().Control(name, index));
        if (widget == nullptr) {
            qFatal("no control %s(%d)", name, index);
        }
        return widget;
    }

    // A point of a control, in the window's coordinates.
    QPoint At(QWidget* widget, QPoint inside) { return widget->mapTo(&form(), inside); }
    QPoint CentreOf(QWidget* widget) { return At(widget, widget->rect().center()); }
    // A point on a cell's rim, beside its answer square, so that a shown square is not hit.
    QPoint RimOf(QWidget* cell) { return At(cell, QPoint(3, 20)); }
    // What Picture4 shows inside its border, in the format given.
    QImage ShownPicture(QImage::Format format) {
        const QImage shown = Find("Picture4")->grab().toImage().convertToFormat(format);
        return shown.copy(QRect(QPoint(0, 0), shown.size())
                              .adjusted(Panel::BorderWidth, Panel::BorderWidth, -Panel::BorderWidth,
                                        -Panel::BorderWidth));
    }

    CountingBeeper beeper;
    GameSession session;
};

inline void ApplyTestAppearance() {
    ApplyClassicAppearance();
}

} // namespace polinetta::ui::testing
