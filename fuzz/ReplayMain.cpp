// The ordinary build's stand-in for libFuzzer's main: feeds each file named on the command line
// to the target once, so the targets compile with every build and their corpus runs as a test.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size);
// Optional, as with libFuzzer: a target that needs set-up (an application object) defines it.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* Argc, char*** Argv);

int main(int argc, char** argv) {
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    for (int i = 1; i < argc; ++i) {
        std::ifstream In(argv[i], std::ios::binary);
        if (!In) {
            std::cerr << "cannot read " << argv[i] << '\n';
            return 1;
        }
        const std::vector<char> Bytes{std::istreambuf_iterator<char>(In), {}};
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(Bytes.data()), Bytes.size());
    }
    std::cout << argc - 1 << " inputs, no failure\n";
    return 0;
}
