// The conversions between the logic's value types and Qt's: UTF-8 text and &H00BBGGRR colours.
#pragma once

#include "Colour.h"

#include <QColor>
#include <QString>
#include <string_view>

namespace polinetta::ui {

inline QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A plain colour as the screen shows it.
inline QColor ToQColor(Colour colour) {
    return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

} // namespace polinetta::ui
