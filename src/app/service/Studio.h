#pragma once

#include "service/Api.h"
#include "util/Fields.h"
#include "util/Json.h"

#include <QByteArray>
#include <QObject>

#include <qcoro/qcorotask.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace velmora {

// The photographer's business card on the service: studio name, contact channels and logo,
// shown on the guest pages of the cloud albums.
class Studio : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString error READ errorText NOTIFY changed)

public:
    struct Contact {
        std::optional<std::string> phone, zalo, facebook, instagram, tiktok, website;

        static constexpr fields::Reading kReading = fields::Reading::Strict;
        template <class Visit>
        static void forEachField(Visit&& visit) {
            visit("phone", &Contact::phone);
            visit("zalo", &Contact::zalo);
            visit("facebook", &Contact::facebook);
            visit("instagram", &Contact::instagram);
            visit("tiktok", &Contact::tiktok);
            visit("website", &Contact::website);
        }

        friend bool operator==(const Contact&, const Contact&) = default;
    };
    struct Info {
        std::optional<std::string> name;
        bool logo = false;  // the service holds a logo
        std::optional<Contact> contact;
        std::optional<bool> brand;  // the studio's brand shows on guest pages; absent: it does not

        static constexpr fields::Reading kReading = fields::Reading::Strict;
        template <class Visit>
        static void forEachField(Visit&& visit) {
            visit("name", &Info::name);
            visit("logo", &Info::logo);
            visit("contact", &Info::contact);
            visit("brand", &Info::brand);
        }

        friend bool operator==(const Info&, const Info&) = default;
    };
    // The bearer token of the next request: the upload engine's override, else the signed-in
    // account's session token, else none. Installed by the application shell.
    using TokenSource = std::function<std::optional<std::string>()>;

    static Studio& shared();
    explicit Studio(QObject* parent = nullptr);

    void setTokenSource(TokenSource source) { m_tokenSource = std::move(source); }

    const std::optional<Info>& info() const { return m_info; }
    const std::optional<QByteArray>& logoData() const { return m_logoData; }
    bool busy() const { return m_busy; }
    const std::optional<std::string>& error() const { return m_error; }

    QCoro::Task<> load();
    QCoro::Task<> save(std::string name, std::optional<Contact> contact);
    QCoro::Task<> upload(std::filesystem::path logo);
    QCoro::Task<> removeLogo();

    // A 512 x 512 PNG on white with the image centred, its longer side 358.4 pixels; absent
    // when the file cannot be read.
    static std::optional<QByteArray> png(const std::filesystem::path& image);

Q_SIGNALS:
    void changed();

private:
    using Step = std::function<QCoro::Task<API::Reply<void>>(std::string token)>;
    QCoro::Task<> run(Step step);
    std::optional<std::string> token() const;
    QString errorText() const;
    void setError(std::optional<std::string> error);
    void setBusy(bool busy);

    TokenSource m_tokenSource;
    std::optional<Info> m_info;
    std::optional<QByteArray> m_logoData;
    bool m_busy = false;
    std::optional<std::string> m_error;
};

void to_json(json::Json&, const Studio::Contact&);
void from_json(const json::Json&, Studio::Contact&);
void to_json(json::Json&, const Studio::Info&);
void from_json(const json::Json&, Studio::Info&);

}  // namespace velmora
