// Entry point of the quillfern executable.
#include "app/Application.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return qf::Application::run(args, std::cout, std::cerr);
}
