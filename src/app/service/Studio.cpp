/*
 * Mirrors the studio card held by the service and sends changes to it. Each change is wrapped as a
 * Step and handed to run, which takes the token, performs the request, records its error and then
 * reloads the card. Views follow through the one changed signal. After each wait the coroutines
 * check that the object still exists before touching a member.
 */
#include "service/Studio.h"

#include "util/JsonFields.h"
#include "util/Localized.h"

#include <QCoreApplication>
#include <QPointer>

namespace velmora {
namespace {

constexpr double kStudioTimeout = 20;  // seconds

// Keeps only success or the error; the decoded reply body is not passed on.
QCoro::Task<API::Reply<void>> expectOK(std::string path, std::string token, std::optional<json::Json> body) {
    const auto reply =
        co_await API::request<API::OK>(std::move(path), "POST", std::move(token), std::move(body), kStudioTimeout);
    if (!reply) co_return tl::unexpected(reply.error());
    co_return API::Reply<void>{};
}

}  // namespace

void to_json(json::Json& j, const Studio::Contact& contact) { json::writeFields(j, contact); }

void from_json(const json::Json& j, Studio::Contact& contact) { json::readFields(j, contact); }

void to_json(json::Json& j, const Studio::Info& info) { json::writeFields(j, info); }

void from_json(const json::Json& j, Studio::Info& info) { json::readFields(j, info); }

Studio& Studio::shared() {
    // The first call fixes the parent, so it belongs after the application object has been
    // created.
    static Studio* studio = new Studio(QCoreApplication::instance());  // owned by the application
    return *studio;
}

Studio::Studio(QObject* parent) : QObject(parent) {}

std::optional<std::string> Studio::token() const { return m_tokenSource ? m_tokenSource() : std::nullopt; }

QString Studio::errorText() const { return m_error ? QString::fromStdString(*m_error) : QString(); }

// Equal values emit nothing, so clearing an error that is not there causes no update.
void Studio::setError(std::optional<std::string> error) {
    if (error == m_error) return;
    m_error = std::move(error);
    Q_EMIT changed();
}

void Studio::setBusy(bool busy) {
    if (busy == m_busy) return;
    m_busy = busy;
    Q_EMIT changed();
}

QCoro::Task<> Studio::load() {
    const auto token = this->token();
    // Without a token the card and logo already held stay as they are.
    if (!token) co_return;
    QPointer<Studio> self(this);
    const auto reply = co_await API::request<Info>("/v1/studio", "GET", token, std::nullopt, kStudioTimeout);
    if (!self) co_return;
    // A failed request clears the card, and with it the logo further down.
    m_info = reply ? std::optional<Info>(*reply) : std::nullopt;
    std::optional<QByteArray> logo;
    if (m_info && m_info->logo) {
        const auto bytes = co_await API::get("/v1/studio/logo", *token);
        if (!self) co_return;
        if (bytes) logo = *bytes;
    }
    m_logoData = std::move(logo);
    Q_EMIT changed();
}

// Does nothing without a token, not even set an error. Busy covers both the step and the reload.
QCoro::Task<> Studio::run(Step step) {
    const auto token = this->token();
    if (!token) co_return;
    setBusy(true);
    setError(std::nullopt);
    QPointer<Studio> self(this);
    // The step is a by-value parameter, so its captured body lives in this frame until the request
    // has ended.
    const auto outcome = co_await step(*token);
    if (!self) co_return;
    if (!outcome) setError(API::describe(outcome.error()));
    // Reloads after a failure too, showing what the service really holds; load leaves the step's
    // error in place.
    co_await load();
    if (!self) co_return;
    setBusy(false);
}

// Steps are made before co_await: g++ 12 destroys some temporaries of a co_await operand twice.
QCoro::Task<> Studio::save(std::string name, std::optional<Contact> contact) {
    json::Json body{{"name", name}};
    // Without a contact the key is left out of the body altogether.
    if (contact) body["contact"] = json::Codec<Contact>::write(*contact);
    Step step = [body](std::string token) { return expectOK("/v1/studio", std::move(token), body); };
    co_await run(std::move(step));
}

QCoro::Task<> Studio::upload(std::filesystem::path logo) {
    // Converted before run, so an unreadable image ends here with no request made and busy
    // untouched.
    auto bytes = png(logo);
    if (!bytes) {
        setError(localized(QT_TRANSLATE_NOOP("Velmora", "Không đọc được ảnh logo")));
        co_return;
    }
    Step step = [bytes = std::move(*bytes)](std::string token) {
        return API::post(bytes, "/v1/studio/logo", "image/png", std::move(token));
    };
    co_await run(std::move(step));
}

QCoro::Task<> Studio::removeLogo() {
    Step step = [](std::string token) { return expectOK("/v1/studio/logo/delete", std::move(token), std::nullopt); };
    co_await run(std::move(step));
}

}  // namespace velmora
