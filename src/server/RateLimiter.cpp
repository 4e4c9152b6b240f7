/*
 * Take keeps one token bucket per key in a hash under one mutex: each call first refills the key's
 * bucket by the time since it was last brought up to date, then spends one token if at least one
 * is there. Rate 0 skips the lock and the hash altogether.
 */
#include "RateLimiter.h"

#include <algorithm>

namespace gridlark {

TRateLimiter::TRateLimiter(int PerSecond) : Rate(std::max(0, PerSecond)) {}

bool TRateLimiter::Take(const QByteArray& Key, TClock::time_point Now) {
    if (Rate == 0) return true;
    std::lock_guard Guard(Lock);
    if (Buckets.size() >= MaxKeys && !Buckets.contains(Key)) {
        Buckets.removeIf([Now](const auto& Item) { return Now - Item.value().Filled >= std::chrono::seconds(1); });
        if (Buckets.size() >= MaxKeys) Buckets.clear();
    }
    const auto Found = Buckets.find(Key);
    if (Found == Buckets.end()) {
        Buckets.insert(Key, {double(Rate) - 1, Now});
        return true;
    }
    TBucket& Bucket = *Found;
    const double Elapsed = std::chrono::duration<double>(Now - Bucket.Filled).count();
    // With Rate 10, a bucket holding 0.5 tokens and touched 0.2 s later holds 2.5, so the act
    // passes and leaves 1.5.
    Bucket.Tokens = std::min(double(Rate), Bucket.Tokens + std::max(0.0, Elapsed) * Rate);
    Bucket.Filled = std::max(Now, Bucket.Filled);
    if (Bucket.Tokens < 1) return false;
    Bucket.Tokens -= 1;
    return true;
}

}  // namespace gridlark
