// The system's short alert sound, behind an interface so that tests can count beeps.
#pragma once

#include <memory>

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

// The desktop sound theme's "bell" through libcanberra, played on a thread of its own, or the
// toolkit's beep once no sound can be played. libcanberra is loaded and its context opened on
// the first beep, so start-up never waits for it.
std::unique_ptr<Beeper> MakeSystemBeeper();

} // namespace polinetta::ui
