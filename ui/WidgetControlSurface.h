// ControlSurface carried out on the widgets of Form1.
#pragma once

#include "ControlSurface.h"
#include "access/ActionReport.h"
#include "sound/Beeper.h"

namespace polinetta::ui {

class Form1;

class WidgetControlSurface final : public ControlSurface {
public:
    // Every change a player would see is also reported, to be told to screen readers.
    WidgetControlSurface(Beeper& beeper, ActionReport& report) : beeper_(beeper), report_(report) {}

    // The window is built after the game object; nothing is read or written before this.
    void Attach(Form1& form) { form_ = &form; }

    Colour ReadBackColor(PanelArray array, int index) const override;
    void WriteBackColor(PanelArray array, int index, Colour colour) override;
    bool ReadAnswerVisible(int index) const override;
    void WriteAnswerVisible(int index, bool visible) override;
    std::string ReadProblemText() const override;
    void WriteText(TextBox box, std::string_view text) override;
    void WriteMessage(std::string_view caption) override;
    void WriteTimerInterval(std::int32_t milliseconds) override;
    void Beep() override;

private:
    Form1& Window() const;

    Beeper& beeper_;
    ActionReport& report_;
    Form1* form_ = nullptr;
};

} // namespace polinetta::ui
