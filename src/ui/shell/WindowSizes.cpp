/*
 * Matches the flags as whole arguments, so "--phone=1" still gets 1280 by 760.
 */
#include "shell/WindowSizes.h"

namespace velmora {

QSize mainWindowMinimumSize(const QStringList& arguments) {
    if (arguments.contains(QStringLiteral("--phone"))) return {390, 700};
    if (arguments.contains(QStringLiteral("--window"))) return {900, 600};
    return {1280, 760};
}

}  // namespace velmora
