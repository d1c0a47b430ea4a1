/*
 * Holds one picture for a file and replaces it when a decode for the current file arrives. Each
 * setter that changes a value ends in loadIfWanted(), which decides whether a decode has to start.
 */
#include "camera/ShotPicture.h"

#include "camera/ShotDecoder.h"

namespace velmora::ui {

ShotPicture::ShotPicture(QObject* parent) : QObject(parent) {}

ShotDecoder* ShotPicture::decoder() const { return m_decoder ? m_decoder.data() : &ShotDecoder::shared(); }

void ShotPicture::setDecoder(ShotDecoder* decoder) {
    if (decoder == m_decoder) return;
    m_decoder = decoder;
    Q_EMIT decoderChanged();
    loadIfWanted();
}

void ShotPicture::setFile(const QString& file) {
    if (file == m_file) return;
    m_file = file;
    Q_EMIT fileChanged();
    loadIfWanted();
}

void ShotPicture::setSide(int side) {
    if (side == m_side) return;
    m_side = side;
    Q_EMIT sideChanged();
    loadIfWanted();
}

void ShotPicture::setEnabled(bool enabled) {
    if (enabled == m_enabled) return;
    m_enabled = enabled;
    Q_EMIT enabledChanged();
    loadIfWanted();
}

void ShotPicture::loadIfWanted() {
    if (!m_enabled || m_file.isEmpty() || m_loading == m_file) return;
    // An empty picture does not count as loaded, so after a failed decode the next property change
    // tries the file again.
    if (m_pictureFile == m_file && !m_picture.empty()) return;
    m_loading = m_file;
    const QString wanted = m_file;
    decoder()->load(wanted.toStdString(), m_side, this, [this, wanted](PictureRef picture) {
        // After a switch from file A to B, m_loading names B; A's late result must leave it set,
        // or B could be requested twice.
        if (m_loading == wanted) m_loading.clear();
        // A decode for an earlier file is dropped: the picture must be the file's own.
        if (wanted != m_file) return loadIfWanted();
        m_pictureFile = wanted;
        m_picture = std::move(picture);
        Q_EMIT pictureChanged();
    });
}

}  // namespace velmora::ui
