// The pinned look: style, colour scheme and default font.
#include "platform/Appearance.h"

#include "platform/JapaneseFace.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyleFactory>

namespace polinetta::ui {
namespace {

// The classic desktop scheme: grey face, white window background, black text.
QPalette ClassicPalette() {
    const QColor face(0xD4, 0xD0, 0xC8);
    QPalette palette(Qt::black, face, Qt::white, QColor(0x80, 0x80, 0x80), QColor(0xA0, 0xA0, 0xA0),
                     Qt::black, Qt::white, Qt::white, face);
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Midlight, face);
    palette.setColor(QPalette::Shadow, QColor(0x40, 0x40, 0x40));
    palette.setColor(QPalette::Highlight, QColor(0x0A, 0x24, 0x6A));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    return palette;
}

} // namespace

void ApplyClassicAppearance() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QApplication::setPalette(ClassicPalette());
    QFont font = QApplication::font();
    font.setFamilies(JapaneseFamilies());
    font.setPixelSize(12); // 9 points at 96 dpi, the usual size of a Japanese desktop
    QApplication::setFont(font);
}

} // namespace polinetta::ui
