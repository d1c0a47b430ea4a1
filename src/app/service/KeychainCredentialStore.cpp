#include "service/KeychainCredentialStore.h"

#include "util/Log.h"

#include <QEventLoop>

#include <qt6keychain/keychain.h>

#include <memory>

namespace velmora {
namespace {

// Runs one job to its end; QtKeychain always emits finished, also when no backend exists.
QKeychain::Error run(QKeychain::Job& job) {
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return job.error();
}

CredentialStore::Status status(const QKeychain::Job& job, QKeychain::Error error) {
    switch (error) {
    case QKeychain::NoError: return CredentialStore::Status::Ok;
    case QKeychain::EntryNotFound: return CredentialStore::Status::NotFound;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented: return CredentialStore::Status::Unavailable;
    case QKeychain::OtherError:
        // libsecret reports a missing or dead session bus as a generic error.
        if (job.errorString().contains(u"DBus", Qt::CaseInsensitive) ||
            job.errorString().contains(u"Could not connect", Qt::CaseInsensitive) ||
            job.errorString().contains(u"D-Bus", Qt::CaseInsensitive) ||
            job.errorString().contains(u"org.freedesktop.secrets", Qt::CaseInsensitive))
            return CredentialStore::Status::Unavailable;
        break;
    default: break;
    }
    Log::warning("keychain", job.errorString().toStdString());
    return CredentialStore::Status::Failed;
}

}  // namespace

CredentialStore::Lookup KeychainCredentialStore::read(const std::string& service, const std::string& account) {
    QKeychain::ReadPasswordJob job(QString::fromStdString(service));
    job.setKey(QString::fromStdString(account));
    const Status result = status(job, run(job));
    if (result != Status::Ok) return {result, {}};
    return {Status::Ok, job.textData().toStdString()};
}

CredentialStore::Status KeychainCredentialStore::write(const std::string& service, const std::string& account,
                                                       const std::string& secret) {
    QKeychain::WritePasswordJob job(QString::fromStdString(service));
    job.setKey(QString::fromStdString(account));
    job.setTextData(QString::fromStdString(secret));
    return status(job, run(job));
}

CredentialStore::Status KeychainCredentialStore::remove(const std::string& service, const std::string& account) {
    QKeychain::DeletePasswordJob job(QString::fromStdString(service));
    job.setKey(QString::fromStdString(account));
    const Status result = status(job, run(job));
    return result == Status::NotFound ? Status::Ok : result;
}

}  // namespace velmora
