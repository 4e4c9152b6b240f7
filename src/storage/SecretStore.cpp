#include "SecretStore.h"

#include <QEventLoop>

#ifdef Q_OS_WIN
#include <windows.h>
#include <dpapi.h>
#else
#include <qt6keychain/keychain.h>
#endif

namespace gridlark {

#ifdef Q_OS_WIN

std::optional<QByteArray> TSystemSecretStore::ProtectSecret(const QString& Secret) {
    const QByteArray Plain = Secret.toUtf8();
    DATA_BLOB In{static_cast<DWORD>(Plain.size()), reinterpret_cast<BYTE*>(const_cast<char*>(Plain.data()))};
    DATA_BLOB Out{};
    if (!CryptProtectData(&In, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &Out)) return std::nullopt;
    QByteArray Result(reinterpret_cast<const char*>(Out.pbData), static_cast<qsizetype>(Out.cbData));
    LocalFree(Out.pbData);
    return Result;
}

std::optional<QString> TSystemSecretStore::UnprotectSecret(const QByteArray& Protected) {
    DATA_BLOB In{static_cast<DWORD>(Protected.size()), reinterpret_cast<BYTE*>(const_cast<char*>(Protected.data()))};
    DATA_BLOB Out{};
    if (!CryptUnprotectData(&In, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &Out))
        return std::nullopt;
    const QString Result = QString::fromUtf8(reinterpret_cast<const char*>(Out.pbData), static_cast<qsizetype>(Out.cbData));
    SecureZeroMemory(Out.pbData, Out.cbData);
    LocalFree(Out.pbData);
    return Result;
}

// The protected bytes are the secret itself; replacing them in the settings removes it.
bool TSystemSecretStore::ForgetSecret(const QByteArray&) { return true; }

#else

namespace {

/// The settings keep only this reference; the password itself lives in the Secret Service.
const QByteArray ReferencePrefix = "secret-service:";

/// Runs a keychain job to its end; false when it failed.
bool RunJob(QKeychain::Job& Job) {
    QEventLoop Loop;
    QObject::connect(&Job, &QKeychain::Job::finished, &Loop, &QEventLoop::quit);
    Job.setAutoDelete(false);
    Job.start();
    Loop.exec();
    return Job.error() == QKeychain::NoError;
}

}  // namespace

std::optional<QByteArray> TSystemSecretStore::ProtectSecret(const QString& Secret) {
    // No password, nothing to keep: the keyring is not even opened (no unlock prompt for
    // players who never set a proxy).
    if (Secret.isEmpty()) return QByteArray();
    QKeychain::WritePasswordJob Job(Service);
    Job.setInsecureFallback(false);
    Job.setKey(Key);
    Job.setTextData(Secret);
    if (!RunJob(Job)) return std::nullopt;
    return Reference();
}

QByteArray TSystemSecretStore::Reference() const { return ReferencePrefix + Service.toUtf8() + '/' + Key.toUtf8(); }

std::optional<QString> TSystemSecretStore::UnprotectSecret(const QByteArray& Protected) {
    if (Protected.isEmpty()) return QString();
    if (Protected != Reference()) return std::nullopt;
    QKeychain::ReadPasswordJob Job(Service);
    Job.setInsecureFallback(false);
    Job.setKey(Key);
    if (!RunJob(Job)) return std::nullopt;
    return Job.textData();
}

bool TSystemSecretStore::ForgetSecret(const QByteArray& Protected) {
    if (Protected != Reference()) return true;
    QKeychain::DeletePasswordJob Job(Service);
    Job.setInsecureFallback(false);
    Job.setKey(Key);
    return RunJob(Job) || Job.error() == QKeychain::EntryNotFound;
}

#endif

}  // namespace gridlark
