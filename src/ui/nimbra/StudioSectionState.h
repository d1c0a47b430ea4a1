#pragma once

#include "service/Studio.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>

namespace velmora::ui {

// Contacts as the studio form shows them: links the service hands back become the short forms
// the fields ask for ("@name" for Instagram and TikTok).
struct StudioFields {
    QString name, phone, facebook, instagram, tiktok, website;
    friend bool operator==(const StudioFields&, const StudioFields&) = default;

    static StudioFields of(const std::optional<Studio::Info>& info);
    Studio::Contact contact() const;  // as typed; empty fields go as empty texts
};

// The studio profile form: six edit buffers over the studio model. A save that fails keeps what
// was typed; a successful one shows the profile as the service stored it.
class StudioSectionState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loaded READ loaded NOTIFY studioChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY studioChanged)
    Q_PROPERTY(bool hasLogo READ hasLogo NOTIFY studioChanged)
    Q_PROPERTY(QString error READ error NOTIFY studioChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY fieldsChanged)
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY fieldsChanged)
    Q_PROPERTY(QString facebook READ facebook WRITE setFacebook NOTIFY fieldsChanged)
    Q_PROPERTY(QString instagram READ instagram WRITE setInstagram NOTIFY fieldsChanged)
    Q_PROPERTY(QString tiktok READ tiktok WRITE setTiktok NOTIFY fieldsChanged)
    Q_PROPERTY(QString website READ website WRITE setWebsite NOTIFY fieldsChanged)

public:
    explicit StudioSectionState(QObject* parent = nullptr);
    ~StudioSectionState() override;

    // The studio model; none: the shared one.
    void setStudio(Studio* studio);

    bool loaded() const { return studio().info().has_value(); }
    bool busy() const { return studio().busy(); }
    bool hasLogo() const { return loaded() && studio().info()->logo; }
    QString error() const { return studio().error() ? QString::fromStdString(*studio().error()) : QString(); }
    const StudioFields& fields() const { return m_fields; }
    QString name() const { return m_fields.name; }
    QString phone() const { return m_fields.phone; }
    QString facebook() const { return m_fields.facebook; }
    QString instagram() const { return m_fields.instagram; }
    QString tiktok() const { return m_fields.tiktok; }
    QString website() const { return m_fields.website; }
    void setName(const QString& text) { edit(&StudioFields::name, text); }
    void setPhone(const QString& text) { edit(&StudioFields::phone, text); }
    void setFacebook(const QString& text) { edit(&StudioFields::facebook, text); }
    void setInstagram(const QString& text) { edit(&StudioFields::instagram, text); }
    void setTiktok(const QString& text) { edit(&StudioFields::tiktok, text); }
    void setWebsite(const QString& text) { edit(&StudioFields::website, text); }

    // Loads the profile and fills the fields (on show and when the account changes).
    Q_INVOKABLE void load();
    Q_INVOKABLE void save();
    Q_INVOKABLE void uploadLogo(const QUrl& file);
    Q_INVOKABLE void removeLogo();

Q_SIGNALS:
    void studioChanged();
    void fieldsChanged();
    // An operation of this form ended.
    void finished();

private:
    Studio& studio() const { return m_studio ? *m_studio : Studio::shared(); }
    void edit(QString StudioFields::*field, const QString& text);
    void fill();

    QPointer<Studio> m_studio;
    QMetaObject::Connection m_watch;
    StudioFields m_fields;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace velmora::ui
