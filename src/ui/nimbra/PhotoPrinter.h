#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

class QPrinter;

namespace velmora::ui {

// Prints photos one per page, in order: each decodable image turned to the paper's orientation,
// fitted and centred with no margins. Undecodable data is skipped; with no page left nothing
// is asked and nothing printed.
namespace PhotoPrinter {

// Sets the printer up (destination, paper) and says whether to print; tests aim it at a PDF file.
using Dialog = std::function<bool(QPrinter&)>;

// The pages printed; 0 when none decoded or the dialog said no.
int print(const std::vector<QByteArray>& images, const QString& title, const Dialog& dialog);

// Without a print panel (the app has no widgets): the system's default printer, else a PDF in the
// downloads folder opened in its viewer.
bool defaultDialog(QPrinter& printer);

}  // namespace PhotoPrinter

}  // namespace velmora::ui
