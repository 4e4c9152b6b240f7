// The one source of randomness: uniform integers 0..n-1. Everything that draws at random takes
// a TRandomSource&, so the app seeds it from the clock and tests and benchmarks fix the seed.
#pragma once

#include <cstdint>

namespace gridlark {

/// Uniform integers 0..N-1.
class TRandomSource {
public:
    virtual ~TRandomSource() = default;
    /// A uniform integer in 0..N-1; 0 when N <= 0.
    virtual int Random(int N) = 0;
};

/// xoshiro256** seeded through splitmix64; the same seed gives the same draws on every platform.
class TSeededRandom final : public TRandomSource {
public:
    explicit TSeededRandom(std::uint64_t Seed);
    /// Seeded from the system clock.
    static TSeededRandom FromClock();

    int Random(int N) override;
    void Reseed(std::uint64_t Seed);

private:
    std::uint64_t Next();
    std::uint64_t State[4];
};

}  // namespace gridlark
