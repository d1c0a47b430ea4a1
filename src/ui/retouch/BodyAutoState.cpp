/*
 * Reads and writes the body sliders' values for one target (everybody, a group or a face) in the
 * current photo's beauty settings. Getters copy the settings with beauty() and resolve the target
 * through effective() before using it as an index. Edits change such a copy and hand it to
 * store(), while tapFace() and pickChip() only move the target. The changed signal ties it
 * together: it refreshes the QML properties and refills both row models, so whatever alters the
 * target or the shown settings must lead to it.
 */
#include "retouch/BodyAutoState.h"

#include "library/Editing.h"
#include "util/PersonGroups.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace velmora::ui {
namespace {

// A stored person's values belong to a face whose centre lies closer than this.
constexpr double kSamePerson = 0.08;

// The context must stay the one used in the QT_TRANSLATE_NOOP marks, or lookups miss. With n at −1
// no plural form is chosen; a count of 0 or more also fills %n.
QString numberedText(const char* text, int n = -1) { return QCoreApplication::translate("Velmora", text, nullptr, n); }
QString groupTitle(PersonGroup group) { return QString::fromStdString(title(group)); }

// Maps a slider name to a member pointer, so value() and setValue() share one lookup. An unknown
// name gives null, which callers must test before applying it.
double BodyShape::*shapeField(const QString& name) {
    static const std::pair<const char*, double BodyShape::*> fields[] = {
        {"bodySlim", &BodyShape::bodySlim},   {"chest", &BodyShape::chest},
        {"waistSlim", &BodyShape::waistSlim}, {"hipWidth", &BodyShape::hipWidth},
        {"armSlim", &BodyShape::armSlim},     {"shoulderWidth", &BodyShape::shoulderWidth},
        {"neckSlim", &BodyShape::neckSlim},   {"legSlim", &BodyShape::legSlim},
    };
    for (const auto& [key, field] : fields)
        if (name == QLatin1String(key)) return field;
    return nullptr;
}

// Kept apart from shapeField() because these fields sit in BeautySettings itself and so ignore the
// target.
double BeautySettings::*lengthenField(const QString& name) {
    if (name == QLatin1String("neckLengthen")) return &BeautySettings::neckLengthen;
    if (name == QLatin1String("legLengthen")) return &BeautySettings::legLengthen;
    if (name == QLatin1String("heightLengthen")) return &BeautySettings::heightLengthen;
    return nullptr;
}

// Removes every stored person near the centre, not just the first. Offsets of 0.03 and 0.04 give a
// distance of 0.05, so that entry goes; 0.06 and 0.08 give 0.1, so it stays.
void dropPerson(BeautySettings& beauty, PointD centre) {
    std::erase_if(beauty.bodyPeople,
                  [&](const PersonBody& p) { return std::hypot(p.x - centre.x, p.y - centre.y) < kSamePerson; });
}

}  // namespace

// Returns a reference into the photo's analysis, or into the shared empty one, not a copy; don't
// keep it across a change of photo.
const std::vector<PhotoAnalysis::Face>& BodyAutoState::faceList() const {
    const PhotoRef photo = current();
    return photo && photo->analysis ? photo->analysis->faces : PhotoAnalysis::empty().faces;
}

BeautySettings BodyAutoState::beauty() const {
    const PhotoRef photo = current();
    return photo ? photo->settings().beauty : BeautySettings{};
}

// Starts from the photo's full settings and replaces only the beauty part, so other edits survive.
// Without a photo or an Editing object the change is dropped.
void BodyAutoState::store(const BeautySettings& beauty) {
    const PhotoRef photo = current();
    if (!photo || !m_editing) return;
    EditSettings settings = photo->settings();
    settings.beauty = beauty;
    m_editing->setSettings(settings, photo, true);
}

void BodyAutoState::currentPhotoChanged() {
    const PhotoRef photo = current();
    if (m_shown.changedTo(photo ? Shown{photo->settings().beauty, photo->analysis} : Shown{})) Q_EMIT changed();
}

// Forgetting first makes the signal fire even when the new photo has the same settings and
// analysis as the last, for instance when neither has been analysed.
void BodyAutoState::currentPhotoMoved() {
    m_shown.forget();
    currentPhotoChanged();
}

void BodyAutoState::setEditing(Editing* editing) {
    if (editing == m_editing) return;
    m_editing = editing;
    Q_EMIT editingChanged();
}

// Leaves m_target untouched: with face 3 targeted, a photo of two faces acts as everybody, and a
// later photo of five has face 3 targeted again.
BodyAutoState::Target BodyAutoState::effective() const {
    if (m_target.face >= 0 && m_target.face >= int(faceList().size())) return {};
    return m_target;
}

BodyAutoState::BodyAutoState(QObject* parent) : SelectedPhotoView(parent) {
    // Connected in the constructor, so it runs ahead of handlers attached later, which then find
    // the models already refilled.
    connect(this, &BodyAutoState::changed, this, [this] {
        m_faces.setRows(faces());
        m_chips.setRows(RowsModel::placed(chips(), QStringLiteral("title")));
    });
}

QVariantList BodyAutoState::faces() const {
    QVariantList out;
    const BeautySettings b = beauty();
    const Target t = effective();
    const auto& list = faceList();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const PersonGroup group = b.group(list[i]);
        // With no target all faces light up; otherwise just the tapped face, or the members of the
        // chosen group.
        const bool highlighted = (t.face < 0 && t.group < 0) || int(i) == t.face ||
                                 (t.group >= 0 && kPersonGroups[std::size_t(t.group)] == group);
        out.append(
            QVariantMap{{QStringLiteral("place"), int(i)},
                        {QStringLiteral("caption"),
                         numberedText(QT_TRANSLATE_NOOP("Velmora", "Người %1 · %2")).arg(i + 1).arg(groupTitle(group))},
                        {QStringLiteral("highlighted"), highlighted},
                        {QStringLiteral("own"), b.personBody(list[i].centre()).has_value()}});
    }
    return out;
}

// Everybody comes first, which shifts each group's chip one place past its index in kPersonGroups.
// selectedChip() and pickChip() rely on this.
QStringList BodyAutoState::chips() const {
    QStringList out{numberedText(QT_TRANSLATE_NOOP("Velmora", "Mọi người"))};
    const BeautySettings b = beauty();
    for (const PersonGroup group : kPersonGroups) {
        const auto n = std::ranges::count_if(faceList(), [&](const auto& face) { return b.group(face) == group; });
        out.append(n > 0 ? groupTitle(group) + QStringLiteral(" · ") + QString::number(n) : groupTitle(group));
    }
    return out;
}

int BodyAutoState::selectedChip() const {
    const Target t = effective();
    return t.face >= 0 ? -1 : t.group + 1;
}

QString BodyAutoState::note() const {
    const BeautySettings b = beauty();
    const Target t = effective();
    if (t.face >= 0) {
        const auto& face = faceList()[std::size_t(t.face)];
        const QString n = QString::number(t.face + 1);
        if (b.personBody(face.centre()))
            return numberedText(QT_TRANSLATE_NOOP("Velmora", "Người %1 có mức riêng.")).arg(n);
        const PersonGroup group = b.group(face);
        const QString following =
            b.bodyGroups.contains(group) ? groupTitle(group) : numberedText(QT_TRANSLATE_NOOP("Velmora", "Mọi người"));
        // The two-argument arg() fills both places in one pass, so a percent sign in the group
        // title can't be taken for a placeholder.
        return numberedText(
                   QT_TRANSLATE_NOOP("Velmora", "Đang theo %1 — kéo thanh trượt để đặt mức riêng cho người %2."))
            .arg(following, n);
    }
    if (t.group >= 0) {
        const PersonGroup group = kPersonGroups[std::size_t(t.group)];
        if (b.bodyGroups.contains(group))
            return numberedText(QT_TRANSLATE_NOOP("Velmora", "Nhóm %1 có mức riêng.")).arg(groupTitle(group));
        return numberedText(
                   QT_TRANSLATE_NOOP("Velmora", "Đang theo Mọi người — kéo thanh trượt để đặt mức riêng cho nhóm %1."))
            .arg(groupTitle(group));
    }
    const auto own = b.bodyGroups.size() + b.bodyPeople.size();
    if (own == 0)
        return numberedText(QT_TRANSLATE_NOOP(
            "Velmora", "Áp dụng cho mọi người trong ảnh. Chọn nhóm hoặc bấm một khuôn mặt để chỉnh riêng."));
    return numberedText(QT_TRANSLATE_N_NOOP("Velmora", "Áp dụng cho mọi người, trừ %n nhóm / người có mức riêng."),
                        int(own));
}

// Must offer a button for the same cases in which noteAction() has something to remove.
QString BodyAutoState::noteButton() const {
    const BeautySettings b = beauty();
    const Target t = effective();
    if (t.face >= 0)
        return b.personBody(faceList()[std::size_t(t.face)].centre())
                   ? numberedText(QT_TRANSLATE_NOOP("Velmora", "Bỏ mức riêng"))
                   : QString();
    if (t.group >= 0 && b.bodyGroups.contains(kPersonGroups[std::size_t(t.group)]))
        return numberedText(QT_TRANSLATE_NOOP("Velmora", "Theo Mọi người"));
    return {};
}

// Stays false until an analysis exists, so an unanalysed photo shows no warning.
bool BodyAutoState::legWarning() const {
    const PhotoRef photo = current();
    return photo && photo->analysis && !photo->analysis->legSpan();
}

double BodyAutoState::value(const QString& field) const {
    const BeautySettings b = beauty();
    if (const auto lengthen = lengthenField(field)) return b.*lengthen * 100;
    const auto f = shapeField(field);
    if (!f) return 0;
    const Target t = effective();
    if (t.face >= 0) return b.body(faceList()[std::size_t(t.face)]).*f * 100;
    if (t.group >= 0) {
        const auto entry = b.bodyGroups.find(kPersonGroups[std::size_t(t.group)]);
        if (entry != b.bodyGroups.end()) return entry->second.*f * 100;
    }
    // Reached for everybody, and also for a group without an entry, which shows the common shape.
    return b.body().*f * 100;
}

void BodyAutoState::setValue(const QString& field, double shown) {
    if (!current()) return;
    BeautySettings b = beauty();
    const double v = shown / 100;
    if (const auto lengthen = lengthenField(field)) {
        b.*lengthen = v;
        return store(b);
    }
    const auto f = shapeField(field);
    if (!f) return;
    const Target t = effective();
    if (t.face >= 0) {
        const auto& face = faceList()[std::size_t(t.face)];
        // Copies the whole shape the face shows now, so moving one slider leaves the other seven
        // where they were. A slider at 40 stores 0.4.
        BodyShape shape = b.body(face);
        shape.*f = v;
        const PointD c = face.centre();
        // Without this, each further slider move would add another entry for the same person.
        dropPerson(b, c);
        b.bodyPeople.push_back({.x = c.x, .y = c.y, .shape = shape});
    } else if (t.group >= 0) {
        const PersonGroup group = kPersonGroups[std::size_t(t.group)];
        const auto entry = b.bodyGroups.find(group);
        BodyShape shape = entry != b.bodyGroups.end() ? entry->second : b.body();
        shape.*f = v;
        b.bodyGroups[group] = shape;
    } else {
        BodyShape shape = b.body();
        shape.*f = v;
        b.setBody(shape);
    }
    store(b);
}

void BodyAutoState::tapFace(int face) {
    if (face < 0) return;
    const Target t = effective();
    // A second tap on the targeted face returns to everybody.
    m_target = t.face == face ? Target{} : Target{.group = -1, .face = face};
    Q_EMIT changed();
}

void BodyAutoState::pickChip(int chip) {
    // The upper bound is inclusive because there is one more chip than groups; chip 0 becomes
    // group −1, chip 3 group 2.
    if (chip < 0 || chip > int(kPersonGroups.size())) return;
    m_target = {.group = chip - 1, .face = -1};
    Q_EMIT changed();
}

void BodyAutoState::noteAction() {
    if (!current()) return;
    BeautySettings b = beauty();
    const Target t = effective();
    if (t.face >= 0) dropPerson(b, faceList()[std::size_t(t.face)].centre());
    else if (t.group >= 0) b.bodyGroups.erase(kPersonGroups[std::size_t(t.group)]);
    store(b);
}

}  // namespace velmora::ui
