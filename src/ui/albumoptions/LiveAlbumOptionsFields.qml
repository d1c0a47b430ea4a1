import QtQuick
import Velmora.AlbumOptions

// The option controls of a new cloud album bound to one options model; the live album form, the
// upload-to-album sheet and the session wizard embed it.
AlbumPrivacyFields {}
