// Reading the PNG images of the resource without any image plugin.
#pragma once

#include <QPixmap>
#include <QString>

namespace polinetta::ui {

// The image at path, read by Qt's built-in PNG reader. Naming the format is not enough: unless
// detection is off, Qt first loads every image plugin, and the libraries behind them, to ask
// each whether it knows the data.
QPixmap ReadPngResource(const QString& path);

} // namespace polinetta::ui
