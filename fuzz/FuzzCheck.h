// What every fuzz target uses to state a property: a broken one aborts with its reason, which
// libFuzzer reports as a crash together with the input that broke it.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace gridlark::fuzz {

/// Aborts with What when Holds is false.
inline void Require(bool Holds, const char* What) {
    if (Holds) return;
    std::fprintf(stderr, "fuzz property broken: %s\n", What);
    std::abort();
}

}  // namespace gridlark::fuzz
