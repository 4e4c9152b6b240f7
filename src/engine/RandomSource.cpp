/*
 * Turns a 64-bit seed into a stream of uniform integers. Reseed fills the four state words from a
 * splitmix sequence started at the seed. Next returns a scrambled word and then advances the
 * state. Random maps the top 32 bits of Next onto 0..N-1, redrawing when the result would be
 * biased.
 */
#include "RandomSource.h"

#include <chrono>

namespace gridlark {

namespace {

std::uint64_t SplitMix64(std::uint64_t& X) {
    std::uint64_t Z = (X += 0x9E3779B97F4A7C15ull);
    Z = (Z ^ (Z >> 30)) * 0xBF58476D1CE4E5B9ull;
    Z = (Z ^ (Z >> 27)) * 0x94D049BB133111EBull;
    return Z ^ (Z >> 31);
}

// K must be 1..63, because a K of 0 would shift by 64. The callers only pass 7 and 45.
std::uint64_t RotateLeft(std::uint64_t X, int K) { return (X << K) | (X >> (64 - K)); }

}  // namespace

TSeededRandom::TSeededRandom(std::uint64_t Seed) { Reseed(Seed); }

TSeededRandom TSeededRandom::FromClock() {
    const auto Ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return TSeededRandom(static_cast<std::uint64_t>(Ticks));
}

void TSeededRandom::Reseed(std::uint64_t Seed) {
    // Seed advances in place, so each of the four words gets a different output.
    for (std::uint64_t& Word : State) Word = SplitMix64(Seed);
}

std::uint64_t TSeededRandom::Next() {
    const std::uint64_t Result = RotateLeft(State[1] * 5, 7) * 9;
    const std::uint64_t T = State[1] << 17;
    State[2] ^= State[0];
    State[3] ^= State[1];
    State[1] ^= State[2];
    State[0] ^= State[3];
    State[2] ^= T;
    State[3] = RotateLeft(State[3], 45);
    return Result;
}

int TSeededRandom::Random(int N) {
    if (N <= 0) return 0;
    // Lemire's multiply-and-reject: unbiased without a division in the common case.
    const auto Range = static_cast<std::uint32_t>(N);
    // The high half of Product is the result in 0..N-1. The low half decides whether to redraw.
    std::uint64_t Product = (Next() >> 32) * Range;
    auto Low = static_cast<std::uint32_t>(Product);
    if (Low < Range) {
        // Threshold is 2^32 mod Range; for example, Range 3 gives 1, so a low half of 0 is
        // redrawn. It is always below Range, so the Low < Range test skips the modulo in most
        // draws.
        const std::uint32_t Threshold = (0u - Range) % Range;
        while (Low < Threshold) {
            Product = (Next() >> 32) * Range;
            Low = static_cast<std::uint32_t>(Product);
        }
    }
    return static_cast<int>(Product >> 32);
}

}  // namespace gridlark
