// ProtectSecret / UnprotectSecret: keeping the proxy password out of the settings in the clear.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace gridlark {

/// The operating system's per-user secret store.
class TSecretStore {
public:
    virtual ~TSecretStore() = default;
    /// Hands Secret to the store and returns the bytes to keep in the settings in its place;
    /// nullopt when no store is available (the secret is then not saved at all).
    virtual std::optional<QByteArray> ProtectSecret(const QString& Secret) = 0;
    /// The secret behind bytes that ProtectSecret returned; nullopt when it cannot be had.
    virtual std::optional<QString> UnprotectSecret(const QByteArray& Protected) = 0;
    /// Removes the secret behind bytes that ProtectSecret returned from the store, when the store
    /// keeps it apart from them; false when the store could not be reached. Bytes that hold the
    /// secret themselves, or name no entry, need no removal.
    virtual bool ForgetSecret(const QByteArray& Protected) = 0;
};

/// The platform's store: the Secret Service (through QtKeychain) on Linux, the data protection
/// API of the user's account on Windows. Needs a running QCoreApplication. An empty secret is
/// kept as empty bytes without asking the store.
class TSystemSecretStore final : public TSecretStore {
public:
    /// Service and Key name the entry in the Secret Service ("GridLark", "ProxyPassword").
    explicit TSystemSecretStore(QString Service = QStringLiteral("GridLark"),
                                QString Key = QStringLiteral("ProxyPassword"))
        : Service(std::move(Service)), Key(std::move(Key)) {}
    std::optional<QByteArray> ProtectSecret(const QString& Secret) override;
    std::optional<QString> UnprotectSecret(const QByteArray& Protected) override;
    bool ForgetSecret(const QByteArray& Protected) override;

private:
    /// The bytes the settings keep for this store's entry.
    QByteArray Reference() const;

    QString Service;
    QString Key;
};

}  // namespace gridlark
