// Builds QFonts from the design's font entries.
#include "window/Fonts.h"

#include "platform/JapaneseFace.h"

#include <QApplication>

namespace polinetta::ui {

QFont MakeFont(const FontDesign& design) {
    QFont font = QApplication::font();
    // Fontconfig aliases neither of the first two names, so the list has to be explicit.
    font.setFamilies(JapaneseFamilies());
    font.setPixelSize(design.pixelSize);
    font.setWeight(design.bold ? QFont::Bold : QFont::Normal);
    font.setItalic(design.italic);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

} // namespace polinetta::ui
