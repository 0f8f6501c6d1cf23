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

// The desktop sound theme's "bell" through libcanberra, or the toolkit's beep when no sound can
// be played. The sound context opens on the first beep, so start-up never waits for it.
std::unique_ptr<Beeper> MakeSystemBeeper();

} // namespace polinetta::ui
