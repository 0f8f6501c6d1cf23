// Writes each seed game as a fuzzer input into the folder given, one file per game.
#include "SeedSequences.h"

#include <cstdio>
#include <fstream>
#include <string>

// Encodes the games of SeedSequences one by one and writes each to its own numbered file, in their
// order; a wrong argument count ends with 2 before anything is written.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    int number = 0;
    for (const auto& seed : polinetta::model::SeedSequences()) {
        const auto bytes = polinetta::model::EncodeEvents(seed.events);
        std::string name = seed.name;
        for (char& character : name) {
            character = character == ' ' ? '-' : character;
        }
        char prefix[8];
        // The number keeps the games' order in a sorted listing: the first becomes
        // "00-a-solved-problem".
        std::snprintf(prefix, sizeof prefix, "%02d-", number++);
        std::ofstream file(std::string(argv[1]) + "/" + prefix + name, std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    return 0;
}
