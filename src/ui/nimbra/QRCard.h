#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>

#include <filesystem>
#include <optional>

class QPainter;

namespace velmora::ui {

// What the guest card of a cloud album shows.
struct QRCardFields {
    QString title;
    QString link;  // the guest link the code encodes
    std::optional<QString> studio;
    QDateTime date;
    std::optional<QString> pin;
    bool faces = false;
    bool requests = false;
    std::optional<QByteArray> logo;  // image file bytes; left out when they do not decode
};

namespace QRCard {

inline constexpr int kModulePixels = 24;  // sharp when enlarged for the big sheet and for print
inline constexpr int kQuietModules = 2;   // the white tile around the code adds its own margin
inline constexpr double kWidth = 298;     // points: A6 rounded up
inline constexpr double kHeight = 420;
inline constexpr int kPngScale = 4;
inline constexpr const char* kServiceDomain = "nimbra.app";  // the card's footer

// The code of the text at error correction level M, 24 x 24 pixels per module, black on white
// with a quiet zone of two modules; the same text always gives the same bitmap. None when the
// text cannot be encoded.
std::optional<QImage> qr(const QString& text);

// Draws the card into 298 x 420 units from the painter's origin.
void paint(QPainter& painter, const QRCardFields& card);
// The card at 4x: 1192 x 1680 pixels.
QImage render(const QRCardFields& card);
// Written whole or not at all; false when the file could not be written.
bool writePNG(const QRCardFields& card, const std::filesystem::path& to);
// A one-page PDF whose page is the card (298 x 420 points), texts as vectors.
bool writePDF(const QRCardFields& card, const std::filesystem::path& to);

}  // namespace QRCard

}  // namespace velmora::ui
