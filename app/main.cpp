// roomsort: runs the game headless or in a window, or renders a frame of a scene.

#include <cstdio>
#include <iostream>

#include "app/CommandLine.h"

int main(int argc, char** argv) {
    // Milestones are read as they happen, also through a pipe, where stdout is otherwise held back
    // until the run ends.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    return game::RunCommandLine(argc, argv, std::cout, std::cerr);
}
