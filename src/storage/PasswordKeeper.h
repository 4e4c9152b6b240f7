// TPasswordKeeper: what keeps the proxy password between runs, as the network settings dialog
// sees it: a secret store first, the settings file in the clear only by the player's consent.
// The preferences store is one; the dialog needs nothing else of it.
#pragma once

#include <QString>

namespace gridlark {

class TPasswordKeeper {
public:
    virtual ~TPasswordKeeper() = default;

    /// Hands Password to the secret store now, as the next save will; false when no secret
    /// store takes it (none runs, or it stays locked). An empty password needs no store: true.
    virtual bool ProtectPassword(const QString& Password) = 0;
    /// The player agreed that Password, which no secret store took, be kept in the settings file
    /// in the clear: the next save writes it as plain text unless a secret store takes it by
    /// then. Only the last password agreed to counts.
    virtual void AllowPasswordInClear(const QString& Password) = 0;
};

}  // namespace gridlark
