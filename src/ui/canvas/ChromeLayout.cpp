/*
 * Works out, from plain input structs and without keeping state, what the canvas chrome shows and
 * which badge text describes the engine's work; whatever no branch sets stays hidden.
 */
#include "canvas/ChromeLayout.h"

#include <QCoreApplication>

namespace velmora::ui::canvas {

ChromeLayout chromeLayout(const ChromeInput& in) {
    ChromeLayout out;
    // currentIndex counts from 0, so index 2 of 20 visible photos reads "3/20"; a lone photo or an
    // absent one (-1) leaves the counter empty.
    if (in.phoneChrome && in.compareOff && in.visibleCount > 1 && in.currentIndex >= 0)
        out.counter = QStringLiteral("%1/%2").arg(in.currentIndex + 1).arg(in.visibleCount);
    if (in.hasCurrent) {
        if (in.barBelow)
            out.nameBox =
                in.sideBySide && !in.toolOpen ? ChromeLayout::NameBox::TopTrailing : ChromeLayout::NameBox::TopLeading;
        else if (!in.phoneChrome) out.nameBox = ChromeLayout::NameBox::BottomLeading;
    }
    out.undoRedo = in.phoneChrome;
    if (in.phoneChrome) {
        if (in.hasCurrent && in.compareOff) out.before = ChromeLayout::Before::IconOnly;
    } else if (!in.barBelow && in.hasCurrent) {
        out.before = ChromeLayout::Before::Labelled;
    }
    return out;
}

std::optional<QString> workStatus(const WorkInput& in) {
    using Kind = PhotoItem::Status::Kind;
    const auto translated = [](const char* text) { return QCoreApplication::translate("Velmora", text); };
    // An empty status equals neither kind and falls through to the render check; for a photo still
    // loading, this text wins over a running render's.
    if (in.status == Kind::Idle || in.status == Kind::Loading)
        return in.hasBefore ? translated(QT_TRANSLATE_NOOP("Velmora", "Phân tích ảnh"))
                            : translated(QT_TRANSLATE_NOOP("Velmora", "Đọc ảnh"));
    if (in.rendering && !in.quietRender) {
        if (!in.renderingWhat) return translated(QT_TRANSLATE_NOOP("Velmora", "Dựng ảnh xem trước"));
        return translated(QT_TRANSLATE_NOOP("Velmora", "Áp dụng: ")) + translated(in.renderingWhat->c_str());
    }
    return std::nullopt;
}

}  // namespace velmora::ui::canvas
