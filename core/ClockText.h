// The clock text: the one rendering of the elapsed seconds, for the game and for the tests.
#pragma once

#include <cstdint>
#include <string>

namespace polinetta {

// The clock text for a number of seconds: " h: m: s", each piece signed. Tests that are not about
// this text compare with it rather than with written-out texts, so that a change of the format
// edits this file, its table test and the documents only.
std::string RenderElapsedText(std::int16_t seconds);

} // namespace polinetta
