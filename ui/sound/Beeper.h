// The system's short alert sound, behind an interface so that tests can count beeps.
#pragma once

namespace polinetta::ui {

class Beeper {
public:
    virtual ~Beeper() = default;
    virtual void Beep() = 0;

protected:
    Beeper() = default;
    Beeper(const Beeper&) = default;
    Beeper& operator=(const Beeper&) = default;
};

} // namespace polinetta::ui
