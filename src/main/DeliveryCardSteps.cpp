// The delivery scenario's printable guest card of the live album, as a PDF and as a PNG for
// print, each read back from the written file.

#include "DeliveryScenario.h"
#include "nimbra/QRCard.h"

#include <QDateTime>
#include <QImageReader>
#include <QString>

#include <system_error>

namespace velmora::deliverytest {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kSmallestCardPDF = 1000;
constexpr int kNarrowestCardPNG = 1000;

ui::QRCardFields cardOf(const Run& run) {
    ui::QRCardFields card;
    card.title = QString::fromUtf8(kSessionTitle);
    card.link = QString::fromStdString(run.live.guestLink);
    card.studio = QString::fromUtf8(kStudioName);  // with or without "--pro"
    card.date = QDateTime::currentDateTime();
    return card;
}

}  // namespace

fs::path outputStem(const fs::path& output) {
    fs::path stem = output;
    return stem.replace_extension();
}

fs::path outputFile(const fs::path& output, const std::string& extension) {
    return fs::path(outputStem(output).string() + "." + extension);
}

void cardSteps(Run& run) {
    const fs::path pdf = outputFile(run.output, "pdf");
    const bool written = ui::QRCard::writePDF(cardOf(run), pdf);
    std::error_code error;
    const std::uintmax_t size = written ? fs::file_size(pdf, error) : 0;
    run.checks.check(written && !error && size > kSmallestCardPDF, "thẻ QR PDF: " + pdf.filename().string());

    const fs::path png = outputFile(run.output, "card.png");
    const bool drawn = ui::QRCard::writePNG(cardOf(run), png);
    // Read back from the file: the width the written picture really has.
    const QSize read = drawn ? QImageReader(QString::fromStdString(png.string())).size() : QSize();
    run.checks.check(read.isValid() && read.width() >= kNarrowestCardPNG,
                     "ảnh QR PNG để in: " + png.filename().string());
}

}  // namespace velmora::deliverytest
