// The per-address rate of the server's publishes: a row per event on a clock of our own.
#include <gtest/gtest.h>

#include "server/RateLimiter.h"

namespace gridlark::test {
namespace {

struct TEvent {
    int AtMs;
    const char* Key;
    bool Allowed;
};

TEST(RateLimiter, EachKeyTakesItsRateWithABurstOfOneSecond) {
    TRateLimiter Limiter(2);
    const TRateLimiter::TClock::time_point Zero;
    const TEvent Events[] = {
        {0, "a", true},    {0, "a", true},     {0, "a", false},  // a burst of two, then no more
        {0, "b", true},    {0, "b", true},                       // another key has its own
        {250, "a", false}, {500, "a", true},   {500, "a", false},  // one more every half second
        {3000, "a", true}, {3000, "a", true},  {3000, "a", false},  // a quiet time saves no more than a burst
        {2900, "a", false},                                        // a clock going back gives nothing
    };
    for (const TEvent& Event : Events)
        EXPECT_EQ(Limiter.Take(Event.Key, Zero + std::chrono::milliseconds(Event.AtMs)), Event.Allowed)
            << Event.Key << " at " << Event.AtMs << " ms";
}

TEST(RateLimiter, ZeroMeansNoLimitAndAFloodOfKeysStaysBounded) {
    TRateLimiter Unlimited(0);
    for (int I = 0; I < 1000; ++I) ASSERT_TRUE(Unlimited.Take("a"));
    TRateLimiter Limiter(1);
    const TRateLimiter::TClock::time_point Zero;
    for (int I = 0; I < TRateLimiter::MaxKeys + 10; ++I) Limiter.Take(QByteArray::number(I), Zero);
    EXPECT_TRUE(Limiter.Take("new", Zero)) << "a new key still gets its rate";
    EXPECT_FALSE(Limiter.Take("new", Zero));
}

}  // namespace
}  // namespace gridlark::test
