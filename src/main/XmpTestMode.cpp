#include "XmpTestMode.h"

#include "edit/XMPPreset.h"
#include "edit/XMPReport.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace velmora {

int runXmpTest(const std::vector<std::string>& args) {
    const auto fail = [] {
        std::printf("FAIL không đọc được\n");
        return 1;
    };
    if (args.empty()) return fail();
    const QString path = QString::fromStdString(args.front());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return fail();
    const QByteArray data = file.readAll();
    const auto result = XMPPreset::parse(std::string_view(data.constData(), static_cast<std::size_t>(data.size())),
                                         QFileInfo(path).fileName().toStdString());
    if (!result) return fail();
    std::fputs(XMPPreset::report(*result).c_str(), stdout);
    return 0;
}

}  // namespace velmora
