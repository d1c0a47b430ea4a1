#include "service/KeychainCredentialStore.h"

#include "util/Log.h"

#include <qt6keychain/keychain.h>

#include <qcoro/qcorosignal.h>

#include <memory>

namespace velmora {
namespace {

struct DeleteLater {
    void operator()(QObject* object) const { object->deleteLater(); }
};
template <class Job>
using JobPointer = std::unique_ptr<Job, DeleteLater>;

template <class Job>
JobPointer<Job> makeJob(const std::string& service, const std::string& account) {
    JobPointer<Job> job(new Job(QString::fromStdString(service)));
    job->setAutoDelete(false);  // the coroutine frame owns it until it has read the result
    job->setInsecureFallback(false);
    job->setKey(QString::fromStdString(account));
    return job;
}

// Starts the job and resumes once it has finished; QtKeychain always emits finished, also when
// no backend exists.
QCoro::Task<> run(QKeychain::Job& job) {
    auto finished = qCoro(&job, &QKeychain::Job::finished);
    job.start();
    co_await std::move(finished);
}

CredentialStore::Status status(const QKeychain::Job& job) {
    switch (job.error()) {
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

QCoro::Task<CredentialStore::Lookup> KeychainCredentialStore::read(std::string service, std::string account) {
    auto job = makeJob<QKeychain::ReadPasswordJob>(service, account);
    co_await run(*job);
    const Status result = status(*job);
    if (result != Status::Ok) co_return Lookup{result, {}};
    co_return Lookup{Status::Ok, job->textData().toStdString()};
}

QCoro::Task<CredentialStore::Status> KeychainCredentialStore::write(std::string service, std::string account,
                                                                    std::string secret) {
    auto job = makeJob<QKeychain::WritePasswordJob>(service, account);
    job->setTextData(QString::fromStdString(secret));
    co_await run(*job);
    co_return status(*job);
}

QCoro::Task<CredentialStore::Status> KeychainCredentialStore::remove(std::string service, std::string account) {
    auto job = makeJob<QKeychain::DeletePasswordJob>(service, account);
    co_await run(*job);
    const Status result = status(*job);
    co_return result == Status::NotFound ? Status::Ok : result;
}

}  // namespace velmora
