/*
 * Prints in two stages: all images are decoded first, so the printer is set up and the dialog
 * asked only when there is a page to print, and then each image is painted on its own page.
 * defaultDialog is a ready answer for the dialog argument that picks the destination without
 * asking.
 */
#include "nimbra/PhotoPrinter.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTransform>
#include <QUrl>

namespace velmora::ui::PhotoPrinter {

int print(const std::vector<QByteArray>& images, const QString& title, const Dialog& dialog) {
    std::vector<QImage> pages;
    for (const auto& data : images) {
        QImage image = QImage::fromData(data);
        if (!image.isNull()) pages.push_back(std::move(image));
    }
    if (pages.empty()) return 0;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    // Puts the painter's origin at the paper's corner instead of the printable area's, which the
    // full-page rectangle used below relies on.
    printer.setFullPage(true);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    // An empty dialog counts as a refusal.
    if (!dialog || !dialog(printer)) return 0;
    QPainter painter;
    if (!painter.begin(&printer)) return 0;
    int printed = 0;
    for (const auto& page : pages) {
        // Beginning the painter already opens the first page, so a new one is asked for from the
        // second image on. If that fails, the pages drawn so far are still counted.
        if (printed > 0 && !printer.newPage()) break;
        const QRectF paper = printer.pageLayout().fullRectPixels(printer.resolution());
        QImage image = page;
        if ((image.width() > image.height()) != (paper.width() > paper.height()))
            image = image.transformed(QTransform().rotate(90));
        // A 6000×4000 photo turned upright to 4000×6000 on paper of 2480×3508 pixels is fitted by
        // height to about 2339×3508, leaving some 71 pixels on each side.
        const QSizeF fitted = QSizeF(image.size()).scaled(paper.size(), Qt::KeepAspectRatio);
        const QRectF target(paper.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
        painter.drawImage(target, image);
        ++printed;
    }
    painter.end();
    return printed;
}

bool defaultDialog(QPrinter& printer) {
    const QPrinterInfo system = QPrinterInfo::defaultPrinter();
    if (!system.isNull()) {
        printer.setPrinterName(system.printerName());
        return true;
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    QString name = printer.docName();
    // A slash in the title would otherwise be read as a folder in the path.
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    const QString file = QDir(folder.isEmpty() ? QDir::tempPath() : folder).filePath(name + QStringLiteral(".pdf"));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    // Opened once the pages are written, on the next turn of the event loop.
    QMetaObject::invokeMethod(
        qApp, [file] { QDesktopServices::openUrl(QUrl::fromLocalFile(file)); }, Qt::QueuedConnection);
    return true;
}

}  // namespace velmora::ui::PhotoPrinter
