#pragma once

#include "canvas/CanvasPicture.h"
#include "util/Dispatch.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>

#include <filesystem>
#include <functional>

namespace velmora::ui {

// Decodes shot files for the picture viewers on pool threads: from the full image (never the
// preview stored in the file), turned upright, the longer side at most `side` pixels. Results
// come back on the main thread to a receiver that still exists.
class ShotDecoder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The viewers use the shared decoder unless a test gives them one")

public:
    using Loader = std::function<PictureRef(const std::filesystem::path& file, int side)>;

    static ShotDecoder& shared();
    explicit ShotDecoder(Loader loader = decode, QObject* parent = nullptr);

    // Runs `done` with the picture (empty when the file cannot be read) unless `receiver` is gone.
    void load(const std::filesystem::path& file, int side, QObject* receiver, std::function<void(PictureRef)> done);

    // JPEG, PNG, TIFF and HEIF through the picture readers, RAW files developed at a size of their own.
    static PictureRef decode(const std::filesystem::path& file, int side);

private:
    Loader m_loader;
    DispatchQueue m_pool{"velmora.viewer.decode", DispatchQueue::Kind::Concurrent, 2};  // last: its jobs end first
};

}  // namespace velmora::ui
