#pragma once

#include "canvas/CanvasPicture.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>

namespace velmora::ui {

class ShotDecoder;

// One decoded picture of a shot file for a tile or a page: loaded when enabled and not yet there.
// A decode is kept only while its file is still this picture's file, so a late decode for an
// earlier file never shows; until the new file's picture arrives the older one stays.
class ShotPicture : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString file READ file WRITE setFile NOTIFY fileChanged)
    Q_PROPERTY(int side READ side WRITE setSide NOTIFY sideChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(velmora::ui::ShotDecoder* decoder READ decoder WRITE setDecoder NOTIFY decoderChanged)
    Q_PROPERTY(velmora::ui::PictureRef picture READ picture NOTIFY pictureChanged)
    Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY pictureChanged)

public:
    explicit ShotPicture(QObject* parent = nullptr);

    QString file() const { return m_file; }
    void setFile(const QString& file);
    int side() const { return m_side; }
    void setSide(int side);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    ShotDecoder* decoder() const;
    void setDecoder(ShotDecoder* decoder);
    const PictureRef& picture() const { return m_picture; }
    bool hasPicture() const { return !m_picture.empty(); }

Q_SIGNALS:
    void fileChanged();
    void sideChanged();
    void enabledChanged();
    void decoderChanged();
    void pictureChanged();

private:
    void loadIfWanted();

    QString m_file;
    QString m_pictureFile;  // the file `m_picture` shows
    QString m_loading;      // the file a decode runs for
    int m_side = 160;
    bool m_enabled = true;
    QPointer<ShotDecoder> m_decoder;
    PictureRef m_picture;
};

}  // namespace velmora::ui
