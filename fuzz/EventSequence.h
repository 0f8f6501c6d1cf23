// Bytes to a sequence of the events the window delivers after start-up, and back; and the
// sequence in words. Every byte string decodes, so any fuzzer input is a game.
#pragma once

#include "RulesModel.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace polinetta::model {

enum class EventKind {
    ClickCell,    // a cell, 0 to 24
    ChooseSwatch, // a press on a swatch and its click
    PressSwatch,  // a press on a swatch that makes no click
    SetProblem,   // Command1
    ToggleAnswer, // Command2
    StepUp,       // Command3, up
    StepDown,     // Command4, down
    Ticks,        // one or more ticks of the clock, each delivered only while it runs
    Type,         // a text typed over the whole text of a box
};

struct Event {
    EventKind kind = EventKind::SetProblem;
    // The cell, the swatch element, the number of ticks or the box (0 to 2).
    int index = 0;
    // Typed text, valid UTF-8; the box keeps what fits.
    std::string text;
};

// Event codes: 0-24 a cell, then the six swatches chosen, the six pressed, the four buttons, a
// tick, 2^n ticks, a text and a repeated piece of text. Any other byte wraps round, except that
// 2^n ticks has only its own code: a run of ticks costs a tick's time each, and the fuzzer
// should spend its time on every kind of event.
namespace code {
inline constexpr int Choose = 25;
inline constexpr int Press = Choose + 6;
inline constexpr int Set = Press + 6;
inline constexpr int Toggle = Set + 1;
inline constexpr int Up = Toggle + 1;
inline constexpr int Down = Up + 1;
inline constexpr int Tick = Down + 1;
inline constexpr int PowerOfTicks = Tick + 1;
inline constexpr int Text = PowerOfTicks + 1;
inline constexpr int RepeatedText = Text + 1;
inline constexpr int Count = RepeatedText + 1;
} // namespace code

// A typed text stops a little past the box's limit: the rest would only be cut off again.
inline constexpr std::size_t LongestTyped = BoxLimit + 64;

// Each ill-formed byte of UTF-8 becomes U+FFFD, so that every typed text is valid.
inline std::string ValidUtf8(std::string_view bytes) {
    std::string text;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto at = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
        const unsigned char lead = at(i);
        std::size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead < 0x80) {
            length = 1;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        }
        bool wellFormed = length > 0 && i + length <= bytes.size();
        for (std::size_t k = 1; wellFormed && k < length; ++k) {
            const unsigned char byte = at(i + k);
            wellFormed = k == 1 ? byte >= low && byte <= high : byte >= 0x80 && byte <= 0xBF;
        }
        if (wellFormed) {
            text.append(bytes.substr(i, length));
            i += length;
        } else {
            text += "\xEF\xBF\xBD";
            ++i;
        }
    }
    return text;
}

inline std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size();
         i += SequenceLength(static_cast<unsigned char>(text[i]))) {
        units += Utf16Units(static_cast<unsigned char>(text[i]));
    }
    return units;
}

class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool AtEnd() const { return at_ >= size_; }
    int Next() { return at_ < size_ ? data_[at_++] : 0; }
    std::string_view Take(std::size_t count) {
        const std::size_t taken = std::min(count, size_ - std::min(at_, size_));
        const std::string_view bytes(reinterpret_cast<const char*>(data_) + at_, taken);
        at_ += taken;
        return bytes;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

inline std::vector<Event> DecodeEvents(const std::uint8_t* data, std::size_t size) {
    std::vector<Event> events;
    ByteReader reader(data, size);
    while (!reader.AtEnd()) {
        const int read = reader.Next();
        const int byte = read == code::PowerOfTicks || read % code::Count != code::PowerOfTicks
                             ? read % code::Count
                             : code::Tick;
        Event event;
        if (byte < code::Choose) {
            event = {EventKind::ClickCell, byte, {}};
        } else if (byte < code::Press) {
            event = {EventKind::ChooseSwatch, SwatchElements[byte - code::Choose], {}};
        } else if (byte < code::Set) {
            event = {EventKind::PressSwatch, SwatchElements[byte - code::Press], {}};
        } else if (byte == code::Set) {
            event = {EventKind::SetProblem, 0, {}};
        } else if (byte == code::Toggle) {
            event = {EventKind::ToggleAnswer, 0, {}};
        } else if (byte == code::Up) {
            event = {EventKind::StepUp, 0, {}};
        } else if (byte == code::Down) {
            event = {EventKind::StepDown, 0, {}};
        } else if (byte == code::Tick) {
            event = {EventKind::Ticks, 1, {}};
        } else if (byte == code::PowerOfTicks) {
            // Mostly up to 128 ticks; 256 to 32768 from the top eight values.
            const int power = reader.Next();
            event = {EventKind::Ticks, 1 << (power < 248 ? power % 8 : power - 240), {}};
        } else {
            const int box = reader.Next() % 3;
            const std::size_t length = static_cast<std::size_t>(reader.Next());
            const std::string piece = ValidUtf8(reader.Take(length));
            std::string text = piece;
            if (byte == code::RepeatedText) {
                const int high = reader.Next();
                const int repeats = high * 256 + reader.Next();
                const std::size_t pieceUnits = Utf16Length(piece);
                text.clear();
                for (std::size_t k = 0, units = 0; k < static_cast<std::size_t>(repeats) &&
                                                   units < LongestTyped && !piece.empty();
                     ++k, units += pieceUnits) {
                    text += piece;
                }
                text += ValidUtf8(reader.Take(static_cast<std::size_t>(reader.Next())));
            }
            event = {EventKind::Type, box, std::move(text)};
        }
        events.push_back(std::move(event));
    }
    return events;
}

// The bytes that decode into these events. A text of more than 255 bytes must be one character
// repeated and then at most 255 bytes of anything.
inline std::vector<std::uint8_t> EncodeEvents(const std::vector<Event>& events) {
    std::vector<std::uint8_t> bytes;
    const auto swatchCode = [](int first, int element) {
        for (std::size_t i = 0; i < SwatchElements.size(); ++i) {
            if (SwatchElements[i] == element) {
                return static_cast<std::uint8_t>(first + static_cast<int>(i));
            }
        }
        return static_cast<std::uint8_t>(first);
    };
    for (const Event& event : events) {
        switch (event.kind) {
        case EventKind::ClickCell:
            bytes.push_back(static_cast<std::uint8_t>(event.index));
            break;
        case EventKind::ChooseSwatch:
            bytes.push_back(swatchCode(code::Choose, event.index));
            break;
        case EventKind::PressSwatch:
            bytes.push_back(swatchCode(code::Press, event.index));
            break;
        case EventKind::SetProblem:
            bytes.push_back(code::Set);
            break;
        case EventKind::ToggleAnswer:
            bytes.push_back(code::Toggle);
            break;
        case EventKind::StepUp:
            bytes.push_back(code::Up);
            break;
        case EventKind::StepDown:
            bytes.push_back(code::Down);
            break;
        case EventKind::Ticks:
            // Any count, as powers of two.
            for (int bit = 0; bit < 16; ++bit) {
                if ((event.index >> bit) & 1) {
                    bytes.push_back(code::PowerOfTicks);
                    bytes.push_back(static_cast<std::uint8_t>(bit < 8 ? bit : 240 + bit));
                }
            }
            break;
        case EventKind::Type: {
            // A text of up to 255 bytes as it stands, a longer one as its first character
            // repeated and the rest.
            bytes.push_back(event.text.size() <= 255 ? code::Text : code::RepeatedText);
            bytes.push_back(static_cast<std::uint8_t>(event.index));
            if (event.text.size() <= 255) {
                bytes.push_back(static_cast<std::uint8_t>(event.text.size()));
                bytes.insert(bytes.end(), event.text.begin(), event.text.end());
                break;
            }
            const std::string_view text = event.text;
            const std::string_view piece =
                text.substr(0, SequenceLength(static_cast<unsigned char>(text[0])));
            std::size_t repeats = 0;
            while (text.substr(repeats * piece.size(), piece.size()) == piece) {
                ++repeats;
            }
            const std::string_view rest = text.substr(repeats * piece.size());
            bytes.push_back(static_cast<std::uint8_t>(piece.size()));
            bytes.insert(bytes.end(), piece.begin(), piece.end());
            bytes.push_back(static_cast<std::uint8_t>(repeats >> 8));
            bytes.push_back(static_cast<std::uint8_t>(repeats & 0xFF));
            bytes.push_back(static_cast<std::uint8_t>(rest.size()));
            bytes.insert(bytes.end(), rest.begin(), rest.end());
            break;
        }
        }
    }
    return bytes;
}

inline constexpr const char* BoxNames[] = {"Text1", "Text2", "Text3"};

// One event in words; a problem set names the number it reads.
inline std::string Describe(const Event& event, const RulesModel& before) {
    switch (event.kind) {
    case EventKind::ClickCell:
        return "click cell " + std::to_string(event.index);
    case EventKind::ChooseSwatch:
        return "swatch " + std::to_string(event.index);
    case EventKind::PressSwatch:
        return "press " + std::to_string(event.index) + " without a click";
    case EventKind::SetProblem:
        return "set " + Quoted(before.State().texts[0]);
    case EventKind::ToggleAnswer:
        return "answers";
    case EventKind::StepUp:
        return "up";
    case EventKind::StepDown:
        return "down";
    case EventKind::Ticks:
        return event.index == 1 ? "tick" : std::to_string(event.index) + " ticks";
    case EventKind::Type:
        return "type " + Quoted(event.text) + " into " + BoxNames[event.index];
    }
    return {};
}

inline void Apply(RulesModel& model, const Event& event) {
    switch (event.kind) {
    case EventKind::ClickCell:
        model.ClickCell(event.index);
        return;
    case EventKind::ChooseSwatch:
        model.PressSwatch(event.index);
        model.ClickSwatch();
        return;
    case EventKind::PressSwatch:
        model.PressSwatch(event.index);
        return;
    case EventKind::SetProblem:
        model.SetProblem();
        return;
    case EventKind::ToggleAnswer:
        model.ToggleAnswer();
        return;
    case EventKind::StepUp:
        model.StepUp();
        return;
    case EventKind::StepDown:
        model.StepDown();
        return;
    case EventKind::Ticks:
        for (int tick = 0; tick < event.index; ++tick) {
            model.Tick();
        }
        return;
    case EventKind::Type:
        model.Type(static_cast<Box>(event.index), event.text);
        return;
    }
}

// "start up, set "1", swatch 2, click cell 7, …", up to and including event `last`.
inline std::string DescribeSequence(const std::vector<Event>& events, std::size_t last) {
    RulesModel model;
    model.StartUp();
    std::string words = "start up";
    for (std::size_t i = 0; i <= last && i < events.size(); ++i) {
        words += ", " + Describe(events[i], model);
        Apply(model, events[i]);
    }
    return words;
}

} // namespace polinetta::model
