#pragma once

#include "analysis/PhotoAnalysis.h"
#include "delivery/ExportablePhoto.h"
#include "edit/EditSettings.h"
#include "image/Image.h"
#include "io/RgbImage.h"
#include "library/PhotoMarks.h"
#include "library/PhotoMeta.h"
#include "library/PhotoRecord.h"
#include "library/Snapshot.h"
#include "render/RendererContext.h"
#include "util/Date.h"
#include "util/Uuid.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// The live object of one photo: its stored facts and marks, what views redraw from, and the
// working data of this run. Lives on the main thread; any change of an observable field emits
// `changed` (views redraw the whole item). Exports see it as an ExportablePhoto.
class PhotoItem final : public QObject, public ExportablePhoto {
    Q_OBJECT
    Q_PROPERTY(QString photoId READ photoIdText CONSTANT)
    Q_PROPERTY(QString name READ displayName CONSTANT)
    Q_PROPERTY(int rating READ ratingValue NOTIFY changed)
    Q_PROPERTY(int flag READ flagValue NOTIFY changed)
    Q_PROPERTY(int label READ labelValue NOTIFY changed)
    Q_PROPERTY(QStringList keywords READ keywordList NOTIFY changed)
    Q_PROPERTY(bool blurry READ isBlurry NOTIFY changed)

public:
    struct Status {
        enum class Kind { Idle, Loading, Ready, Failed } kind = Kind::Idle;
        std::string message;  // why a load failed
        friend bool operator==(const Status&, const Status&) = default;
    };

    PhotoItem(Uuid id, std::filesystem::path url, EditSettings settings, bool fromCamera, QObject* parent = nullptr);
    // Never fails and does not touch the file.
    explicit PhotoItem(const PhotoRecord& record, QObject* parent = nullptr);
    // A photo as read from a catalog file, with the bytes it was read from: until it changes,
    // saves share the record and write those bytes again.
    PhotoItem(std::shared_ptr<const PhotoRecord> record, StoredJson bytes, QObject* parent = nullptr);

private:
    // Every stored field, as the catalog stores it. The observable ones change through their
    // setters; the facts below are written directly, through references into it.
    PhotoRecord m_record;

public:
    // Identity and stored facts.
    const Uuid& id = m_record.id;
    const std::filesystem::path url;  // the record's path
    Date& added = m_record.added;
    std::optional<PhotoMeta>& meta = m_record.meta;
    bool& fromCamera = m_record.fromCamera;
    std::optional<Uuid>& importBatch = m_record.importBatch;
    std::optional<Uuid>& copyOf = m_record.copyOf;
    std::optional<long long>& copyNumber = m_record.copyNumber;
    std::optional<Uuid>& presetID = m_record.presetID;
    std::optional<StoredSettings>& presetBefore = m_record.presetBefore;
    double presetAmount = 1.0;  // stored only below full strength

    // Working data of this run, never stored.
    struct Size {
        double width = 0, height = 0;
    } fullSize;
    std::vector<EditSettings> undoStack;  // newest last
    std::vector<EditSettings> redoStack;
    Date lastUndoPush{-1e18};                       // the distant past
    std::shared_ptr<const PhotoAnalysis> analysis;  // of the loaded photo; none until analysed
    // The faces its last analysis found, kept when the photo is unloaded: an export estimates its
    // memory from it before the photo is analysed again.
    std::optional<std::size_t> facesFound;
    // Of the development a single export of the photo reads; made by its first export, so an
    // export's pixels never depend on whether the photo was shown first.
    std::shared_ptr<const PhotoAnalysis> exportAnalysis;
    std::optional<Image> proxy;            // working image, at most 2048 px; none until loaded
    std::shared_ptr<const Bitmap> before;  // the unedited photo as shown; none until loaded

    // Observable fields. Settings read from a catalog file are decoded on first use.
    const EditSettings& settings() const override { return m_record.settings.get(); }
    // The same document as stored, shared: a worker may decode it.
    const StoredSettings& storedSettings() const { return m_record.settings; }
    void setSettings(EditSettings settings);
    const Status& status() const { return m_status; }
    void setStatus(Status status);
    const std::shared_ptr<const RgbImage>& thumbnail() const { return m_thumbnail; }
    void setThumbnail(std::shared_ptr<const RgbImage> thumbnail);
    std::optional<std::filesystem::path> exportedURL() const;
    void setExportedURL(std::optional<std::filesystem::path> url) override;
    long long rating() const { return m_record.rating; }
    void setRating(long long rating);
    PhotoFlag flag() const { return m_record.flag; }
    void setFlag(PhotoFlag flag);
    ColorLabel label() const { return m_record.label; }
    void setLabel(ColorLabel label);
    const std::vector<std::string>& keywords() const { return m_record.keywords; }
    void setKeywords(std::vector<std::string> keywords);
    bool blurry() const { return m_blurry; }
    void setBlurry(bool blurry);
    const std::vector<Snapshot>& snapshots() const;
    void setSnapshots(std::vector<Snapshot> snapshots);

    // The photo as the catalog stores it.
    PhotoRecord record() const;
    // The same record, shared with catalog saves: made again only when a stored field changed
    // since the last call, so a save of a large catalog copies just the changed photos. With it
    // the bytes it was read from, while it is unchanged since it was read.
    struct StoredForm {
        std::shared_ptr<const PhotoRecord> record;
        StoredJson bytes;
    };
    StoredForm storedForm() const;
    std::shared_ptr<const PhotoRecord> storedRecord() const { return storedForm().record; }
    // The file name, or for virtual copy N "IMG (bản sao N).CR3".
    std::string name() const override;
    // The file exports start from: `url`, or for virtual copy N "IMG-copyN.CR3" beside it.
    std::filesystem::path exportBaseURL() const override;
    // True when the search text matches the name, a keyword, or the camera or lens.
    bool matches(std::string_view text) const;
    // Whether the settings differ from the neutral document; known without decoding them for
    // most photos read from a catalog file.
    bool isEdited() const;
    const Uuid& photoId() const override { return id; }
    const std::filesystem::path& sourceFile() const override { return url; }
    std::shared_ptr<const PhotoAnalysis> loadedAnalysis() const override { return exportAnalysis; }
    // Drops the decoded working data; a ready photo becomes idle, a loading or failed one keeps
    // its status.
    void unload();

Q_SIGNALS:
    void changed();

private:
    QString photoIdText() const { return QString::fromStdString(id.string()); }
    QString displayName() const { return QString::fromStdString(name()); }
    int ratingValue() const { return int(m_record.rating); }
    int flagValue() const { return int(m_record.flag); }
    int labelValue() const { return int(m_record.label); }
    QStringList keywordList() const;
    bool isBlurry() const { return m_blurry; }
    // Whether the public stored fields (written directly, without a setter) still match.
    bool publicFieldsMatch(const PhotoRecord& stored) const;
    std::optional<double> storedPresetAmount() const;

    Status m_status;
    std::shared_ptr<const RgbImage> m_thumbnail;
    bool m_blurry = false;
    // The last stored record; every setter of a stored field drops it.
    struct Stored : StoredForm {
        void reset() { *this = {}; }
    };
    mutable Stored m_stored;
};

using PhotoRef = std::shared_ptr<PhotoItem>;

// The library's photo behind a photo of one of its exports: the library hands exports its own
// photos only.
inline std::shared_ptr<PhotoItem> libraryPhoto(const ExportPhotoRef& photo) {
    return std::static_pointer_cast<PhotoItem>(photo);
}
std::vector<std::shared_ptr<PhotoItem>> libraryPhotos(const std::vector<ExportPhotoRef>& photos);

}  // namespace velmora
