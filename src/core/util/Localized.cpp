#include "util/Localized.h"

#include <QCoreApplication>

namespace velmora {

std::string localized(const char* vietnameseKey) {
    return QCoreApplication::translate(kTranslationContext, vietnameseKey).toStdString();
}

}  // namespace velmora
