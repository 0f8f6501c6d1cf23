// What assistive technology hears of each control: names in Japanese, roles and press actions.
#pragma once

#include "Colour.h"

#include <QString>

namespace polinetta::ui {

class Form1;

// The Japanese name of a colour the controls can hold.
QString ColourName(Colour colour);

QString CellName(int cell, Colour colour);
// A hidden answer square gives its place only, so that no colour of the solution is heard.
QString AnswerSquareName(int cell, Colour colour, bool shown);
QString SwatchName(int element, Colour colour);

// Makes the window's own classes known to QAccessible: panels as buttons or graphics, the window
// as a frame, the announcer as a notification. Must run before any of them is created, since Qt
// keeps the first interface it makes for an object.
void InstallAccessibleFactories();

// Names and describes the controls whose names do not follow a colour, and makes cells and
// swatches pressable.
void DescribeControls(Form1& form);

} // namespace polinetta::ui
