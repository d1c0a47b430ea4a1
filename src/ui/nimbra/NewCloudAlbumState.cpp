/*
 * Carries the wizard from picked files to a created album. pick() and add() both feed addTask(),
 * which has a batch prepared and appends it to m_files; create() hands a copy of that list to
 * createTask(). changed() is the common signal behind the texts, the conditions for going on and
 * the strip. Both coroutines check their guarded pointers after a wait, since the sheet may be
 * gone by then. m_creating, m_created and m_closed settle whether closing gives the prepared files
 * up.
 */
#include "nimbra/NewCloudAlbumState.h"

#include "delivery/LiveShare.h"
#include "library/CloudAlbumUploads.h"
#include "nimbra/AlbumEditState.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>
#include <set>

namespace velmora::ui {
namespace {

// Two files of one album clash when their names match but for the extension and letter case.
std::string intakeStemKey(const std::string& name) {
    // The last extension alone is dropped: img_01.jpg and IMG_01.png both give IMG_01, while
    // a.b.jpg gives A.B.
    return QString::fromStdString(std::filesystem::path(name).stem().string()).toUpper().toStdString();
}

}  // namespace

NewCloudAlbumState::NewCloudAlbumState(QObject* parent) : QObject(parent) {
    connect(&m_options, &LiveAlbumOptionsModel::changed, this, &NewCloudAlbumState::changed);
    // The strip model is filled here alone, so a change to m_files shows there once changed() is
    // emitted.
    connect(this, &NewCloudAlbumState::changed, this, [this] {
        const QList<QUrl> files = stripFiles();
        m_stripFiles.setRows(RowsModel::placed(QVariantList(files.begin(), files.end()), QStringLiteral("file")));
    });
}

// A sheet destroyed without close() still gives its files up; after an earlier close() this does
// nothing.
NewCloudAlbumState::~NewCloudAlbumState() { close(); }

void NewCloudAlbumState::setUploads(Uploads* uploads) {
    if (!m_uploads.hold(uploads)) return;
    // Fixed once, when the first uploads arrive, so the placeholder and the title used for an
    // empty name agree.
    if (m_uploads && m_defaultName.isEmpty())
        m_defaultName = QString::fromStdString(cloudfiles::defaultAlbumName(QDateTime::currentDateTime()));
    Q_EMIT uploadsChanged();
    Q_EMIT changed();
}

QString NewCloudAlbumState::stepTitle() const {
    switch (m_step) {
    case 0: return QCoreApplication::translate("Velmora", "Chọn ảnh");
    case 1: return QCoreApplication::translate("Velmora", "Tên & ngày tự xoá");
    default: return QCoreApplication::translate("Velmora", "Tuỳ chọn cho khách");
    }
}

QString NewCloudAlbumState::stepText() const {
    return QCoreApplication::translate("Velmora", "Bước %1/%2").arg(m_step + 1).arg(kSteps);
}

QList<QUrl> NewCloudAlbumState::stripFiles() const {
    QList<QUrl> urls;
    // With 10 files the strip holds the first 7 and extraCount() gives 3.
    for (std::size_t i = 0; i < m_files.size() && i < std::size_t(kStrip); ++i)
        urls.push_back(QUrl::fromLocalFile(QString::fromStdString(m_files[i].file.string())));
    return urls;
}

void NewCloudAlbumState::setName(const QString& name) {
    if (name == m_name) return;
    m_name = name;
    Q_EMIT changed();
}

QString NewCloudAlbumState::namePlaceholder() const {
    return QCoreApplication::translate("Velmora", "%1 (để trống thì đặt tên này)").arg(m_defaultName);
}

// The first step alone has a condition, and a batch still being read holds it back even when other
// files are in.
bool NewCloudAlbumState::canGoOn() const { return m_step > 0 || (!m_files.empty() && m_reading == 0); }

bool NewCloudAlbumState::canCreate() const {
    return !m_files.empty() && m_reading == 0 && !m_creating && (!m_options.usePin() || m_options.pinOk()) &&
           signedIn();
}

bool NewCloudAlbumState::signedIn() const { return m_uploads && m_uploads->liveShare().token().has_value(); }

// A missing sign-in outranks the empty list, and hintWarning() goes by the same test.
QString NewCloudAlbumState::hint() const {
    if (!signedIn())
        return QCoreApplication::translate("Velmora", "Đăng nhập tài khoản Velmora để tạo album trên Nimbra.");
    if (m_step == 0 && m_files.empty() && m_reading == 0)
        return QCoreApplication::translate("Velmora", "Chọn ít nhất một ảnh để đi tiếp.");
    return {};
}

QString NewCloudAlbumState::createLabel() const {
    if (m_creating) return QCoreApplication::translate("Velmora", "Đang tạo…");
    return QCoreApplication::translate("Velmora", "Tạo album và gửi %1 ảnh lên").arg(m_files.size());
}

QString NewCloudAlbumState::readingText() const {
    return QCoreApplication::translate("Velmora", "Đang đọc %1 ảnh…").arg(m_reading);
}

QString NewCloudAlbumState::chosenText() const {
    return QCoreApplication::translate("Velmora", "✓ %1 ảnh đã chọn · bấm để thêm").arg(m_files.size());
}

void NewCloudAlbumState::start(const QList<QUrl>& initial) {
    // The remembered options come through the uploads, so setUploads() has to run before start();
    // without uploads addTask() takes no files in either.
    if (m_uploads) m_options.loadRemembered(m_uploads->liveShare());
    add(initial);
}

void NewCloudAlbumState::go(int step) {
    // go(5) lands on step 2 and go(-1) on step 0.
    step = std::clamp(step, 0, kSteps - 1);
    if (step == m_step) return;
    m_step = step;
    Q_EMIT changed();
}

void NewCloudAlbumState::pick() {
    // add() has no such check, so dropped batches can overlap.
    if (!m_uploads || m_reading > 0 || m_creating) return;
    QPointer<NewCloudAlbumState> self(this);
    m_uploads->chooseAlbumFiles(QCoreApplication::translate("Velmora", "Chọn").toStdString(),
                                [self](Desktop::Chosen chosen) {
                                    if (!self || !chosen || chosen->empty()) return;
                                    addTask(self, *chosen);
                                });
}

void NewCloudAlbumState::add(const QList<QUrl>& urls) {
    std::vector<std::filesystem::path> paths;
    for (const QUrl& url : localFiles(urls)) paths.emplace_back(url.toLocalFile().toStdString());
    if (paths.empty()) return;
    addTask(this, std::move(paths));
}

QList<QUrl> NewCloudAlbumState::localFiles(const QList<QUrl>& urls) {
    QList<QUrl> local;
    for (const QUrl& url : urls)
        if (url.isLocalFile() && !url.toLocalFile().isEmpty()) local.push_back(url);
    return local;
}

QCoro::Task<> NewCloudAlbumState::addTask(QPointer<NewCloudAlbumState> self, std::vector<std::filesystem::path> paths) {
    if (!self || !self->m_uploads) co_return;
    // Kept because paths is moved away before the count is needed again. It counts the given
    // paths, not the files made of them: a folder is 1 here however many photos it yields.
    const int batch = int(paths.size());
    self->m_reading += batch;
    Q_EMIT self->changed();
    std::vector<CloudFile> prepared;
    if (self->m_prepare) {
        prepared = co_await self->m_prepare(std::move(paths));
    } else {
        QPointer<Uploads> uploads = self->m_uploads.get();
        prepared = co_await uploads->cloudUploads().prepare(std::move(paths));
        if (!uploads) co_return;
    }
    if (!self) co_return;
    // Only this batch is done: another may still be read, and Create waits for it too.
    self->m_reading -= batch;
    // Built after the wait, so files that another batch brought in meanwhile count too. This
    // batch's own names are not added: after a.jpg, a later A.png is a duplicate, but b.jpg and
    // b.mov arriving together are both kept.
    std::set<std::string> taken;
    for (const CloudFile& file : self->m_files) taken.insert(intakeStemKey(file.name));
    std::vector<CloudFile> duplicates;
    for (CloudFile& file : prepared) {
        if (taken.contains(intakeStemKey(file.name))) duplicates.push_back(std::move(file));
        else self->m_files.push_back(std::move(file));
    }
    if (!duplicates.empty() && self->m_uploads) self->m_uploads->cloudUploads().discard(duplicates);
    if (self->m_closed && self->m_uploads) {
        // The sheet went away while this batch was read.
        self->m_uploads->cloudUploads().discard(self->m_files);
        self->m_files.clear();
    }
    Q_EMIT self->changed();
    Q_EMIT self->batchDone();
}

void NewCloudAlbumState::create() {
    if (!canCreate()) return;
    // Set before the coroutine starts: a second call then fails canCreate(), and close() leaves
    // the files alone while the album is being made.
    m_creating = true;
    Q_EMIT changed();
    const std::string title = AlbumEditState::trimmedName(m_name).toStdString();
    createTask(this, m_uploads.get(), m_files, title.empty() ? m_defaultName.toStdString() : title,
               std::make_shared<const LiveAlbumOptions>(m_options.options()));
}

QCoro::Task<> NewCloudAlbumState::createTask(QPointer<NewCloudAlbumState> self, QPointer<Uploads> uploads,
                                             std::vector<CloudFile> files, std::string title,
                                             std::shared_ptr<const LiveAlbumOptions> options) {
    // The options are shared, not taken by value: g++ 12 destroys an aggregate with a non-trivial
    // member twice when a coroutine takes it by value.
    if (!uploads) co_return;
    const std::optional<std::string> id = co_await uploads->cloudUploads().create(
        std::move(files), std::move(title), *options, QDateTime::currentDateTime());
    if (!self) co_return;
    if (id) {
        // Outlasts m_creating, so a later close() still leaves the files to the new album.
        self->m_created = true;
        Q_EMIT self->created(QString::fromStdString(*id));
    } else {
        // The uploads have already given the prepared files up and told why.
        self->m_files.clear();
    }
    self->m_creating = false;
    Q_EMIT self->changed();
    Q_EMIT self->createFinished();
}

void NewCloudAlbumState::close() {
    if (m_closed) return;
    // Set even when nothing is given up below, because a batch still being read looks at it in
    // addTask() when it comes back.
    m_closed = true;
    if (m_created || m_creating || !m_uploads) return;
    m_uploads->cloudUploads().discard(m_files);
    m_files.clear();
}

}  // namespace velmora::ui
