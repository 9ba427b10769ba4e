// Writes the level table: gen_game_data OUT.json, or gen_game_data --stdout.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>

#include "core/game_data_design.h"

// Writes the text from generateGameData to standard output or to the named file, and exits with 2
// for a wrong argument count and 1 for a failed write.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.json | --stdout\n", argv[0]);
        return 2;
    }
    const std::string text = generateGameData();
    if (std::strcmp(argv[1], "--stdout") == 0 || std::strcmp(argv[1], "-") == 0) {
        std::cout << text;
        return std::cout ? 0 : 1;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << text;
    // Closed before the test, so a failure in the last flush counts too.
    out.close();
    if (!out) {
        std::fprintf(stderr, "gen_game_data: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
