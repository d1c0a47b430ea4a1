#pragma once

#include "edit/MaskComponent.h"

#include <QString>

#include <optional>

namespace velmora::ui {

// The stored names of mask kinds and operations ("faceSkin", "subtract"), as the views pass them.
QString maskKindName(MaskComponent::Kind kind);
std::optional<MaskComponent::Kind> maskKindNamed(const QString& name);
QString maskOpName(MaskComponent::Op op);
std::optional<MaskComponent::Op> maskOpNamed(const QString& name);
// Ids as the views pass them; none for text that is no id.
std::optional<Uuid> idNamed(const QString& text);

}  // namespace velmora::ui
