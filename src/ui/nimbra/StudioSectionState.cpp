/*
 * Holds the studio form's edit buffers and runs its load, save and logo operations as coroutines
 * on the studio model. Profile data comes in through fill(), which shortens links for display, and
 * goes out through StudioFields::contact(). Each operation keeps a reference to the alive flag and
 * tests it after waiting, before touching the form or announcing the end with `finished`.
 */
#include "nimbra/StudioSectionState.h"

namespace velmora::ui {

namespace {

QString text(const std::optional<std::string>& value) { return value ? QString::fromStdString(*value) : QString(); }

// A handle as "@name": the site's address and any "@"s in front go first, so a handle saved and
// loaded again does not gain an "@" each time.
QString handle(const std::optional<std::string>& value, const QString& prefix) {
    // A missing handle stays empty instead of becoming a lone "@".
    if (!value) return {};
    QString name = QString::fromStdString(*value).remove(prefix);
    while (name.startsWith(u'@')) name.remove(0, 1);
    // Exactly one "@" is put back: "lan", "@lan" and "@@lan" all give "@lan".
    return QStringLiteral("@") + name;
}

}  // namespace

StudioFields StudioFields::of(const std::optional<Studio::Info>& info) {
    StudioFields fields;
    if (!info) return fields;
    fields.name = text(info->name);
    // Without contacts the studio name is still filled in and the other fields stay empty.
    if (!info->contact) return fields;
    const Studio::Contact& contact = *info->contact;
    fields.phone = text(contact.phone).remove(QStringLiteral("tel:"));
    fields.facebook = text(contact.facebook).remove(QStringLiteral("https://www.facebook.com/"));
    fields.instagram = handle(contact.instagram, QStringLiteral("https://www.instagram.com/"));
    // This prefix ends in "@", which is removed with the address and added again by handle().
    fields.tiktok = handle(contact.tiktok, QStringLiteral("https://www.tiktok.com/@"));
    fields.website = text(contact.website);
    return fields;
}

// Sends the short forms as they stand; links removed for display are not rebuilt here.
Studio::Contact StudioFields::contact() const {
    Studio::Contact contact;
    contact.phone = phone.toStdString();
    contact.facebook = facebook.toStdString();
    contact.instagram = instagram.toStdString();
    contact.tiktok = tiktok.toStdString();
    contact.website = website.toStdString();
    return contact;
}

// Passing null connects the form to the shared studio from the start, so it works without a later
// setStudio() call.
StudioSectionState::StudioSectionState(QObject* parent) : QObject(parent) { setStudio(nullptr); }

StudioSectionState::~StudioSectionState() { *m_alive = false; }

void StudioSectionState::setStudio(Studio* studio) {
    QObject::disconnect(m_watch);
    m_studio = studio;
    m_watch = connect(&this->studio(), &Studio::changed, this, &StudioSectionState::studioChanged);
    Q_EMIT studioChanged();
}

void StudioSectionState::edit(QString StudioFields::*field, const QString& text) {
    // Writing back an unchanged text emits nothing, which keeps two-way bindings from triggering
    // each other.
    if (m_fields.*field == text) return;
    m_fields.*field = text;
    Q_EMIT fieldsChanged();
}

void StudioSectionState::fill() {
    StudioFields fields = StudioFields::of(studio().info());
    // Replaces all the buffers together, including edits not yet saved, and signals only if
    // something differs.
    if (fields == m_fields) return;
    m_fields = std::move(fields);
    Q_EMIT fieldsChanged();
}

void StudioSectionState::load() {
    // No captures, as the lambda object is gone before the load ends; `self` lives in the
    // coroutine's frame as a parameter.
    [[maybe_unused]] auto task = [](StudioSectionState* self) -> QCoro::Task<> {
        const std::shared_ptr<bool> alive = self->m_alive;
        QPointer<Studio> studio(&self->studio());
        co_await studio->load();
        if (!*alive) co_return;
        self->fill();
        Q_EMIT self->finished();
    }(this);
}

void StudioSectionState::save() {
    [[maybe_unused]] auto task = [](StudioSectionState* self) -> QCoro::Task<> {
        const std::shared_ptr<bool> alive = self->m_alive;
        QPointer<Studio> studio(&self->studio());
        co_await studio->save(self->m_fields.name.toStdString(), self->m_fields.contact());
        // The studio can be destroyed during the wait independently of the form, and its error is
        // read next, so both are tested.
        if (!*alive || !studio) co_return;
        // After a refusal the fields keep what was typed, so nothing is lost; the error shows.
        if (!studio->error()) self->fill();
        Q_EMIT self->finished();
    }(this);
}

void StudioSectionState::uploadLogo(const QUrl& file) {
    // A remote or empty URL is ignored, and `finished` is not emitted for it.
    if (!file.isLocalFile()) return;
    [[maybe_unused]] auto task = [](StudioSectionState* self, std::filesystem::path path) -> QCoro::Task<> {
        const std::shared_ptr<bool> alive = self->m_alive;
        co_await self->studio().upload(std::move(path));
        if (*alive) Q_EMIT self->finished();
    }(this, file.toLocalFile().toStdString());
}

void StudioSectionState::removeLogo() {
    [[maybe_unused]] auto task = [](StudioSectionState* self) -> QCoro::Task<> {
        const std::shared_ptr<bool> alive = self->m_alive;
        co_await self->studio().removeLogo();
        // The fields are not refilled, since the logo is not among them; hasLogo is read from the
        // studio itself.
        if (*alive) Q_EMIT self->finished();
    }(this);
}

}  // namespace velmora::ui
