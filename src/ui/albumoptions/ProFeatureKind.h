#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace velmora::ui {

// The picture of an album option card.
namespace ProFeatureKind {
Q_NAMESPACE
QML_ELEMENT
enum Kind { FullSize, Pin, Selfie, Request };
Q_ENUM_NS(Kind)
}  // namespace ProFeatureKind

}  // namespace velmora::ui
