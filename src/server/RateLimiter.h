// TRateLimiter: how often each client may do something, as a token bucket per key (the client's
// address): a key may act PerSecond times a second on average and PerSecond times at once after
// a quiet second.
#pragma once

#include <QByteArray>
#include <QHash>
#include <chrono>
#include <mutex>

namespace gridlark {

class TRateLimiter {
public:
    using TClock = std::chrono::steady_clock;

    /// The most keys remembered; past it the keys whose buckets are full again are forgotten,
    /// and if that is not enough, all of them (a flood of addresses then passes for a second
    /// rather than the memory growing).
    static constexpr int MaxKeys = 65536;

    /// PerSecond 0: no limit.
    explicit TRateLimiter(int PerSecond);

    /// Whether Key may act at Now; when it may, the act is counted. Safe from several threads.
    bool Take(const QByteArray& Key, TClock::time_point Now = TClock::now());

    int PerSecond() const { return Rate; }

private:
    struct TBucket {
        double Tokens;
        TClock::time_point Filled;  ///< when Tokens was last brought up to date
    };

    const int Rate;
    std::mutex Lock;
    QHash<QByteArray, TBucket> Buckets;
};

}  // namespace gridlark
