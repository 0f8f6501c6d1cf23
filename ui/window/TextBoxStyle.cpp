// A text box's frame: the Windows style's sunken panel, whose midlight shade is the window colour.
#include "window/TextBoxStyle.h"

#include "window/SunkenFrame.h"

#include <QApplication>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>

namespace polinetta::ui {

// A proxy style takes ownership of its base, so a second instance is created by name; wrapping the
// application's own style object would take that over.
TextBoxStyle::TextBoxStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

void TextBoxStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    // Only a sunken frame of width 2 over the Windows style matches what DrawSunkenFrame paints; a
    // null cast or any other case goes to the base style.
    if (element == PE_FrameLineEdit && frame != nullptr && frame->lineWidth == 2 &&
        (frame->state & State_Sunken) && !(frame->state & State_Raised) &&
        baseStyle()->name().compare(QLatin1String("Windows"), Qt::CaseInsensitive) == 0) {
        QPalette palette = frame->palette;
        // DrawSunkenFrame uses midlight for the inner bottom and right lines.
        palette.setColor(QPalette::Midlight, frame->palette.window().color());
        DrawSunkenFrame(*painter, frame->rect, palette);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

TextBoxStyle& TheTextBoxStyle() {
    static QPointer<TextBoxStyle> style;
    // The QPointer turns null when the application object deletes its child, so a later call
    // builds anew.
    if (style == nullptr) {
        style = new TextBoxStyle;
        style->setParent(QCoreApplication::instance());
    }
    return *style;
}

} // namespace polinetta::ui
