// roomsort: runs the game headless, or renders a frame of a scene.

#include <iostream>

#include "app/CommandLine.h"

int main(int argc, char** argv) { return game::RunCommandLine(argc, argv, std::cout, std::cerr); }
