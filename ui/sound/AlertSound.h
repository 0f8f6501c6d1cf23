// The alert the beeper plays: its sound theme event, and how long a device may hold it.
#pragma once

#include <chrono>

namespace polinetta::ui {

// The sound theme's event for the alert; AlertSoundTest finds it in the installed theme.
inline constexpr char AlertSoundEvent[] = "bell";

// Far longer than the theme's sound for the event (AlertSoundTest holds the sound to a quarter of
// it): a device that holds the alert this long has it cut short.
inline constexpr std::chrono::seconds AlertTimeLimit{2};

} // namespace polinetta::ui
