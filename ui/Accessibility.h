// What assistive technology hears of each control: names in Japanese, roles and press actions.
#pragma once

#include "Colour.h"

#include <QString>

namespace polinetta::ui {

class Form1;

// The Japanese name of a colour the controls can hold.
QString ColourName(Colour colour);

QString CellName(int cell, Colour colour);
QString AnswerSquareName(int cell, Colour colour);
QString SwatchName(int element, Colour colour);

// Names and describes the controls whose names do not follow a colour, and makes panels known
// to QAccessible as buttons or graphics.
void DescribeControls(Form1& form);

} // namespace polinetta::ui
