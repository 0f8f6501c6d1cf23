// The alert's sound event against the installed freedesktop sound theme: the theme has a sound of
// that name, and it is far shorter than the time a device may hold the alert.
#include "sound/AlertSound.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace polinetta::ui {
namespace {

// Where sound-theme-freedesktop installs the theme the sound library falls back to.
const std::filesystem::path Theme = "/usr/share/sounds/freedesktop";

// The theme's sound folders, from the Directories line of its index.
std::vector<std::filesystem::path> SoundFolders() {
    std::ifstream index(Theme / "index.theme");
    std::vector<std::filesystem::path> folders;
    for (std::string line; std::getline(index, line);) {
        if (line.starts_with("Directories=")) {
            std::istringstream names(line.substr(line.find('=') + 1));
            for (std::string name; std::getline(names, name, ',');) {
                folders.push_back(Theme / name);
            }
        }
    }
    return folders;
}

// The event's file in the theme, with one of the extensions the sound library tries; empty if none.
std::filesystem::path EventFile() {
    for (const auto& folder : SoundFolders()) {
        for (const char* extension : {".oga", ".ogg", ".wav"}) {
            const auto file = folder / (std::string(AlertSoundEvent) + extension);
            if (std::filesystem::exists(file)) {
                return file;
            }
        }
    }
    return {};
}

std::uint64_t LittleEndian(const std::string& bytes, std::size_t at, int size) {
    std::uint64_t value = 0;
    for (int byte = size - 1; byte >= 0; --byte) {
        value = value << 8 | static_cast<unsigned char>(bytes.at(at + byte));
    }
    return value;
}

// An Ogg Vorbis file's length: the last page's granule position, in samples, over the sample rate
// of the identification header.
std::chrono::duration<double> VorbisLength(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
    const auto header = bytes.find("\x01vorbis");
    const auto lastPage = bytes.rfind("OggS");
    if (header == std::string::npos || lastPage == std::string::npos) {
        return {};
    }
    const auto rate = LittleEndian(bytes, header + 12, 4);
    const auto samples = LittleEndian(bytes, lastPage + 6, 8);
    return std::chrono::duration<double>(static_cast<double>(samples) / static_cast<double>(rate));
}

TEST(AlertSoundTest, TheInstalledThemeHasTheEvent) {
    ASSERT_FALSE(SoundFolders().empty()) << "no sound theme with folders at " << Theme;
    EXPECT_FALSE(EventFile().empty())
        << "the theme at " << Theme << " has no sound for the event \"" << AlertSoundEvent << '"';
}

// A quarter of the limit at most, so that a device that plays at its pace never has it cut short.
TEST(AlertSoundTest, TheSoundLastsFarLessThanTheAlertTimeLimit) {
    const auto file = EventFile();
    ASSERT_FALSE(file.empty()) << "no sound for \"" << AlertSoundEvent << '"';
    ASSERT_EQ(file.extension(), ".oga")
        << file << " is no Ogg Vorbis file, whose length this reads";
    const auto length = VorbisLength(file);
    EXPECT_GT(length.count(), 0.0) << file;
    EXPECT_LE(length * 4, AlertTimeLimit) << file << " lasts " << length.count() << " s";
}

} // namespace
} // namespace polinetta::ui
