#include "albumoptions/AlbumPin.h"

#include "delivery/LiveAlbumOptions.h"

namespace velmora::ui {

bool AlbumPin::valid(const QString& pin) { return albumPin::valid(pin.toStdString()); }

QString AlbumPin::random() { return QString::fromStdString(albumPin::random()); }

}  // namespace velmora::ui
