// The text boxes' style: the window's own, their sunken frame drawn from rectangles.
#pragma once

#include <QProxyStyle>

namespace polinetta::ui {

// Draws what the application's style draws, on a style object of its own kind. A box's frame is
// the classic two-pixel sunken panel, here drawn with DrawSunkenFrame: its stroked lines were a
// third of every repaint of a box, once a second for the clock and at each typed key.
class TextBoxStyle final : public QProxyStyle {
public:
    TextBoxStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};

// The one text box style of the application, made at the first call and destroyed with the
// application object, after every window.
TextBoxStyle& TheTextBoxStyle();

} // namespace polinetta::ui
