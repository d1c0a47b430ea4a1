/*
 * Draws the scene from fixed sizes, centred in the item: the tilted card, the arrow and the phone,
 * from left to right. Glyphs, colours and two font families come in as properties, and a change of
 * one schedules a repaint. The sample photos come from a shared store whose loaded signal repaints
 * too; until then the phone is drawn without them.
 */
#include "account/NimbraIntroScene.h"

#include "account/ResourcePictures.h"
#include "account/Texts.h"

#include <QPainter>
#include <QPainterPath>

namespace velmora::ui {
namespace {

constexpr double kCellHeight = 44;
constexpr double kGap = 3;
constexpr double kPhoneInset = 6;

QFont font(const QString& family, double pixels, QFont::Weight weight = QFont::Normal) {
    QFont f(family);
    // QFont takes whole pixels only, so the size is rounded: 8.5 becomes 9.
    f.setPixelSize(int(pixels + 0.5));
    f.setWeight(weight);
    return f;
}

}  // namespace

NimbraIntroScene::NimbraIntroScene(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    setImplicitHeight(kPhone.height() + 2 * 6 + 8);  // room above for the badge
    connect(this, &NimbraIntroScene::styleChanged, this, [this] { update(); });
    auto& photos = ResourcePictures::introPhotos();
    // Connected before load(), so a signal sent during that call is not missed.
    connect(&photos, &ResourcePictures::loaded, this, [this] {
        Q_EMIT photosChanged();
        update();
    });
    photos.load();
}

int NimbraIntroScene::photoCount() const { return int(ResourcePictures::introPhotos().images().size()); }

QRectF NimbraIntroScene::cell(int index, double width) {
    // Cells fill row by row. In the phone's 88 wide content a column is 42.5, so index 3 lies at x
    // 45.5, y 47.
    const double column = (width - kGap) / 2;
    return {(index % 2) * (column + kGap), (index / 2) * (kCellHeight + kGap), column, kCellHeight};
}

QLinearGradient NimbraIntroScene::accentGradient(QRectF over) const {
    // The gradient is laid in the painter's coordinates, so it has to be built from the very box
    // it fills.
    QLinearGradient gradient(over.topLeft(), over.topRight());
    gradient.setColorAt(0, m_accent);
    gradient.setColorAt(1, m_accent2);
    return gradient;
}

void NimbraIntroScene::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const double rowWidth = kCard.width() + kSpacing + kArrowWidth + kSpacing + kPhone.width();
    // The row is 226 wide; in a narrower item this turns negative and the row overflows evenly on
    // both sides.
    const double left = (width() - rowWidth) / 2;
    // At the implicit height of 152 the middle is 80: the phone spans 14 to 146 and its badge
    // starts at 8.
    const double middle = height() / 2 + 4;
    paintCard(*painter, {left + kCard.width() / 2, middle});
    painter->setPen(m_accent);
    painter->setFont(font(m_symbolFamily, 16, QFont::Bold));
    painter->drawText(QRectF(left + kCard.width() + kSpacing, middle - 10, kArrowWidth, 20), Qt::AlignCenter,
                      m_arrowGlyph);
    paintPhone(*painter, QRectF(QPointF(left + rowWidth - kPhone.width(), middle - kPhone.height() / 2), kPhone));
}

void NimbraIntroScene::paintCard(QPainter& painter, QPointF centre) const {
    painter.save();
    // Moving the origin to the card's centre first makes the card turn about its own middle; what
    // follows is laid out around (0, 0).
    painter.translate(centre);
    painter.rotate(-4);
    const QRectF card(QPointF(-kCard.width() / 2, -kCard.height() / 2), kCard);
    // The passes reach 3, 2 and 1 beyond the card and overlap, so the shadow is faint at its rim
    // and darkest inside.
    for (int blur = 6; blur > 0; blur -= 2) {  // a soft shadow, 3 points down
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, int(0.25 * 255 / 3)));
        painter.drawRoundedRect(card.translated(0, 3).adjusted(-blur / 2.0, -blur / 2.0, blur / 2.0, blur / 2.0), 8, 8);
    }
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(card, 8, 8);
    const QRectF inner = card.adjusted(10, 10, -10, -10);
    painter.setPen(Qt::black);
    QFont names = font(QStringLiteral("Noto Serif"), 11, QFont::Bold);
    names.setStyleHint(QFont::Serif);
    painter.setFont(names);
    const QRectF nameBox(inner.left(), inner.top(), inner.width(), 16);
    painter.drawText(nameBox, Qt::AlignCenter, QStringLiteral("An & Minh"));
    painter.setFont(font(m_symbolFamily, 40));
    // Name, code and dots with their gaps take 16 + 5 + 44 + 5 + 11 = 81 of the 92 inside the
    // margins.
    const QRectF qrBox(inner.left(), nameBox.bottom() + 5, inner.width(), 44);
    painter.drawText(qrBox, Qt::AlignCenter, m_qrGlyph);
    const double dot = 11, dotGap = 3;
    double x = inner.center().x() - (3 * dot + 2 * dotGap) / 2;
    const double y = qrBox.bottom() + 5;
    painter.setFont(font(QStringLiteral("Noto Sans"), 7, QFont::Bold));
    for (int number = 1; number <= 3; ++number, x += dot + dotGap) {
        const QRectF circle(x, y, dot, dot);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_accent);
        painter.drawEllipse(circle);
        painter.setPen(Qt::white);
        painter.drawText(circle, Qt::AlignCenter, QString::number(number));
    }
    painter.restore();
}

void NimbraIntroScene::paintPhone(QPainter& painter, QRectF frame) const {
    QPainterPath body;
    body.addRoundedRect(frame, 14, 14);
    painter.fillPath(body, Qt::black);
    painter.setPen(QPen(QColor(255, 255, 255, int(0.25 * 255)), 1.5));
    painter.setBrush(Qt::NoBrush);
    // Inset by half the pen width, with the radius reduced alike, so the outline stays inside the
    // black body and follows its corners.
    painter.drawRoundedRect(frame.adjusted(0.75, 0.75, -0.75, -0.75), 13.25, 13.25);

    const auto& photos = ResourcePictures::introPhotos().images();
    const double content = frame.width() - 2 * kPhoneInset;
    // Rounds up, so an odd last photo gets a row of its own: 3 photos make 2 rows, 91 high.
    const int rows = (int(photos.size()) + 1) / 2;
    const double gridHeight = rows > 0 ? rows * kCellHeight + (rows - 1) * kGap : 0;
    // With no photos the gap vanishes as well, and the pill alone is centred in the phone.
    const double pill = 16, spacing = rows > 0 ? 4 : 0;
    const double top = frame.center().y() - (gridHeight + spacing + pill) / 2;
    const QPointF origin(frame.left() + kPhoneInset, top);
    for (std::size_t i = 0; i < photos.size(); ++i) {
        const QRectF box = cell(int(i), content).translated(origin);
        const QImage& photo = photos[i];
        // The larger ratio makes the photo cover its cell. A 400 x 300 photo in a 42.5 x 44 cell
        // is drawn about 58.7 x 44, and the clip cuts some 8 off each side.
        const double scale = std::max(box.width() / photo.width(), box.height() / photo.height());
        const QSizeF drawn(photo.width() * scale, photo.height() * scale);
        QPainterPath clip;
        clip.addRoundedRect(box, 3, 3);
        painter.save();
        painter.setClipPath(clip);
        painter.drawImage(QRectF(box.center() - QPointF(drawn.width() / 2, drawn.height() / 2), drawn), photo);
        // Also drops the clip, which would otherwise still cut the pill and the badge.
        painter.restore();
    }
    const QRectF pillBox(origin.x(), top + gridHeight + spacing, content, pill);
    painter.setPen(Qt::NoPen);
    painter.setBrush(accentGradient(pillBox));
    painter.drawRoundedRect(pillBox, pill / 2, pill / 2);
    painter.setPen(Qt::white);
    painter.setFont(font(m_textFamily, 8.5, QFont::Bold));
    painter.drawText(pillBox, Qt::AlignCenter, text(QT_TRANSLATE_NOOP("Velmora", "↓ Tải ảnh")));

    const QString badgeText = text(QT_TRANSLATE_NOOP("Velmora", "Mới"));
    const QFont badgeFont = font(m_textFamily, 8, QFont::Bold);
    const double badgeWidth = QFontMetricsF(badgeFont).horizontalAdvance(badgeText) + 10;
    const double badgeHeight = QFontMetricsF(badgeFont).height() + 4;
    // The right edge stays 6 beyond the phone, so a longer translation widens the badge to the
    // left.
    const QRectF badge(frame.right() + 6 - badgeWidth, frame.top() - 6, badgeWidth, badgeHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_danger);
    painter.drawRoundedRect(badge, badgeHeight / 2, badgeHeight / 2);
    painter.setPen(Qt::white);
    painter.setFont(badgeFont);
    painter.drawText(badge, Qt::AlignCenter, badgeText);
}

}  // namespace velmora::ui
