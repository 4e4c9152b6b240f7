/*
 * Passes the words after the program name, with the standard streams, to RunEngineTool.
 */
#include <iostream>
#include <string>
#include <vector>

#include "EngineTool.h"

int main(int argc, char** argv) {
    // Lets the C++ streams buffer on their own rather than stay in step with C stdio.
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> Args(argv + 1, argv + argc);
    return gridlark::RunEngineTool(Args, std::cin, std::cout, std::cerr);
}
