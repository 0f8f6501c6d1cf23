// The narrow window interface through which the puzzle logic reads and writes the controls.
#pragma once

#include "Colour.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace polinetta {

// The three panel arrays whose colours the logic reads back. Picture1 is the board cells,
// Picture2 the palette (elements 0 to 4 and 9), Picture3 the answer squares.
enum class PanelArray { Picture1, Picture2, Picture3 };

// The text boxes the logic writes: Text1 the problem number, Text2 the misses, Text3 the clock.
enum class TextBox { Text1, Text2, Text3 };

class ControlSurface {
public:
    virtual ~ControlSurface() = default;

    // Returns the value last written, or the design value; never the colour the screen shows.
    virtual Colour ReadBackColor(PanelArray array, int index) const = 0;
    virtual void WriteBackColor(PanelArray array, int index, Colour colour) = 0;

    // Visible of the answer square Picture3(index).
    virtual bool ReadAnswerVisible(int index) const = 0;
    virtual void WriteAnswerVisible(int index, bool visible) = 0;

    // Text of Text1, including whatever the player typed (UTF-8).
    virtual std::string ReadProblemText() const = 0;
    virtual void WriteText(TextBox box, std::string_view text) = 0;

    // Caption of the message label Label3.
    virtual void WriteMessage(std::string_view caption) = 0;

    // Interval of Timer1 in milliseconds; 0 stops the clock.
    virtual void WriteTimerInterval(std::int32_t milliseconds) = 0;

    virtual void Beep() = 0;

protected:
    ControlSurface() = default;
    ControlSurface(const ControlSurface&) = default;
    ControlSurface& operator=(const ControlSurface&) = default;
};

} // namespace polinetta
