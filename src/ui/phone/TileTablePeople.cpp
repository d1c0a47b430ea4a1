// The portrait module's people: one tile per analysed face, the overall strength, and one tile per
// person group. A face or group opens its five profile sliders with the commands that tie a face
// to a group or give it back to its group's profile.
#include "phone/TileTable.h"

#include "phone/EditRules.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <cmath>

namespace velmora::ui {

namespace {

// Builds the people tiles from a snapshot of the host's settings and face list, while the sliders
// and commands inside them go back to the host when they run. Two kinds of text run side by side:
// untranslated keys identify a tile and translated labels are shown, so a lookup such as
// personIndex does not depend on the language. One table of profile fields drives both the faces'
// and the groups' sliders. Faces are bound by index and checked again at each use, and percentSpec
// turns the stored factors into percentages.
QString peopleKey(const char* text) { return QString::fromUtf8(text); }

struct ProfileKey {
    const char* title;
    const char* icon;
    // A pointer to member, so the same row can read and write its value in any GroupProfile,
    // whether it belongs to a face or to a group.
    double GroupProfile::*field;
};

constexpr ProfileKey kProfileKeys[] = {
    {QT_TRANSLATE_NOOP("PhoneTiles", "Tổng"), "dial.medium", &GroupProfile::strength},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Da"), "sparkles", &GroupProfile::skin},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Nếp nhăn"), "line.3.horizontal", &GroupProfile::wrinkles},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Trang điểm"), "paintbrush.pointed", &GroupProfile::makeup},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Dáng"), "figure.stand", &GroupProfile::shape},
};

// The groups' tile keys; the shown titles are their translations.
const char* groupKey(PersonGroup group) {
    switch (group) {
    case PersonGroup::Woman: return QT_TRANSLATE_NOOP("PhoneTiles", "Nữ");
    case PersonGroup::Man: return QT_TRANSLATE_NOOP("PhoneTiles", "Nam");
    case PersonGroup::Child: return QT_TRANSLATE_NOOP("PhoneTiles", "Trẻ em");
    case PersonGroup::ElderWoman: return QT_TRANSLATE_NOOP("PhoneTiles", "Nữ cao tuổi");
    case PersonGroup::ElderMan: return QT_TRANSLATE_NOOP("PhoneTiles", "Nam cao tuổi");
    }
    return "";
}

QString groupTitle(PersonGroup group) { return QCoreApplication::translate("PhoneTiles", groupKey(group)); }

// A 0…150 % slider over one profile value; the label is the whole percent, cut toward zero.
SliderSpec percentSpec(std::function<double()> read, std::function<void(double)> write, double defaultValue) {
    SliderSpec spec;
    spec.read = [read = std::move(read)] { return read() * 100; };
    spec.write = [write = std::move(write)](double v) { write(v / 100); };
    spec.from = 0;
    spec.to = 150;
    spec.defaultValue = defaultValue * 100;
    // int() drops the fraction: a stored 0.29 times 100 is 28.999… in floating point and shows as
    // "28%".
    spec.format = [](double v) { return QString::asprintf("%d%%", int(v)); };
    return spec;
}

}  // namespace

// Stays untranslated because personIndex compares against it. Numbering starts at one, so face 0
// is "Người 1".
QString personTitle(int face) { return QStringLiteral("Người %1").arg(face + 1); }

QString personCaption(int face) { return QCoreApplication::translate("PhoneTiles", "Người %1").arg(face + 1); }

std::optional<int> personIndex(const QString& title, const PhotoAnalysis* analysis) {
    if (!analysis) return std::nullopt;
    // Rebuilds each title instead of parsing the number, so "Người 3" with only two faces gives no
    // index.
    for (std::size_t i = 0; i < analysis->faces.size(); ++i)
        if (personTitle(int(i)) == title) return int(i);
    return std::nullopt;
}

std::vector<EditTile> TileTable::peopleTiles() const {
    const EditSettings* settings = m_host.settings();
    if (!settings) return {};
    const BeautySettings beauty = settings->beauty;
    const PhotoAnalysis* analysis = m_host.analysis();
    // Without an analysis the list is empty and the person tiles drop out, but the overall slider
    // and the group tiles are still built.
    const std::vector<PhotoAnalysis::Face> faces = analysis ? analysis->faces : std::vector<PhotoAnalysis::Face>{};
    std::vector<EditTile> tiles;

    // The face at i when the current photo still has it; the bindings read it when they run.
    const auto faceAt = [this](int i) -> std::optional<PhotoAnalysis::Face> {
        const PhotoAnalysis* now = m_host.analysis();
        if (!now || i < 0 || std::size_t(i) >= now->faces.size()) return std::nullopt;
        return now->faces[std::size_t(i)];
    };
    for (int i = 0; i < int(faces.size()); ++i) {
        const PhotoAnalysis::Face& face = faces[std::size_t(i)];
        const PersonGroup group = beauty.group(face);
        // Personal profiles and group tags are looked up by the face's centre, not by its index.
        const bool own = beauty.personProfile(face.centre()).has_value();
        std::vector<EditTile> children;
        for (const ProfileKey& key : kProfileKeys) {
            const auto field = key.field;
            auto read = [this, faceAt, i, field] {
                const EditSettings* s = m_host.settings();
                const auto f = faceAt(i);
                // Falls back to 1.0, shown as 100%, when the settings or the face have gone since
                // the tile was built.
                return s && f ? s->beauty.profile(*f).*field : 1.0;
            };
            auto write = [this, faceAt, i, field](double v) {
                const EditSettings* s = m_host.settings();
                const auto f = faceAt(i);
                if (!s || !f) return;
                // Starts from the profile now in force for the face and changes one field, so the
                // other four keep their values when the whole profile is stored as the face's own.
                GroupProfile profile = s->beauty.profile(*f);
                profile.*field = v;
                m_host.setPersonProfile(profile, i);
            };
            // The slider's default is the value of the face's group, not a fixed 100%.
            children.push_back(
                EditTile::makeSlider(peopleKey(key.title), QString::fromLatin1(key.icon),
                                     percentSpec(std::move(read), std::move(write), beauty.profile(group).*field)));
        }
        if (own)
            children.push_back(EditTile::makeAction(peopleKey(QT_TRANSLATE_NOOP("PhoneTiles", "Theo nhóm")),
                                                    QStringLiteral("arrow.uturn.backward"),
                                                    [this, i] { m_host.setPersonProfile(std::nullopt, i); }));
        for (PersonGroup g : kPersonGroups)
            children.push_back(EditTile::makeSelect(peopleKey(groupKey(g)), QString::fromLatin1(symbol(g).data()),
                                                    g == group, [this, g, i] { m_host.setPersonGroup(g, i); })
                                   .withLabel(groupTitle(g)));
        // Offered only when a detected group exists and a hand-set tag overrides it; otherwise
        // there is nothing to go back to.
        if (face.autoGroup && beauty.taggedGroup(face.centre()))
            children.push_back(
                EditTile::makeAction(QStringLiteral("Tự động: %1").arg(peopleKey(groupKey(*face.autoGroup))),
                                     QStringLiteral("wand.and.stars"), [this, i] { m_host.clearPersonGroup(i); })
                    .withLabel(
                        QCoreApplication::translate("PhoneTiles", "Tự động: %1").arg(groupTitle(*face.autoGroup))));
        EditTile tile =
            EditTile::makeTiles(personTitle(i), {}, std::move(children), {.modified = own}).withLabel(personCaption(i));
        tile.face = QRectF(face.bounds.x, face.bounds.y, face.bounds.width, face.bounds.height);
        tiles.push_back(std::move(tile));
    }

    SliderSpec everyone =
        percentSpec([this] { return m_host.settings() ? m_host.settings()->beauty.amount : 1.0; },
                    [this](double v) { m_host.change([v](EditSettings& s) { s.beauty.amount = v; }); }, 1);
    // The 0.005 tolerance is half a percent: an amount of 1.004 counts as unmodified, 1.01 as
    // modified.
    tiles.push_back(EditTile::makeSlider(peopleKey(QT_TRANSLATE_NOOP("PhoneTiles", "Mọi người")),
                                         QStringLiteral("person.3"), std::move(everyone),
                                         {.modified = std::abs(beauty.amount - 1) > 0.005}));

    for (PersonGroup g : kPersonGroups) {
        int count = 0;
        // Counts by the group in force, so a retagged face moves to its new group's total.
        for (const PhotoAnalysis::Face& face : faces) count += beauty.group(face) == g ? 1 : 0;
        const GroupProfile standard = GroupProfile::standard(g);
        const bool changed = !(beauty.profile(g) == standard);
        std::vector<EditTile> children;
        for (const ProfileKey& key : kProfileKeys) {
            const auto field = key.field;
            auto read = [this, g, field] {
                const EditSettings* s = m_host.settings();
                return s ? s->beauty.profile(g).*field : GroupProfile::standard(g).*field;
            };
            auto write = [this, g, field](double v) {
                // The inner lambda holds references to this call's v, g and field, so it may run
                // only while change() is still executing.
                m_host.change([&](EditSettings& s) {
                    GroupProfile profile = s.beauty.profile(g);
                    profile.*field = v;
                    s.beauty.groupProfiles[g] = profile;
                });
            };
            children.push_back(EditTile::makeSlider(peopleKey(key.title), QString::fromLatin1(key.icon),
                                                    percentSpec(std::move(read), std::move(write), standard.*field)));
        }
        if (changed)
            children.push_back(EditTile::makeAction(peopleKey(QT_TRANSLATE_NOOP("PhoneTiles", "Mặc định")),
                                                    QStringLiteral("arrow.counterclockwise"), [this, g] {
                                                        // Writes the standard values into the group's entry
                                                        // rather than erasing it.
                                                        m_host.change([g](EditSettings& s) {
                                                            s.beauty.groupProfiles[g] = GroupProfile::standard(g);
                                                        });
                                                    }));
        EditTile tile = EditTile::makeTiles(peopleKey(groupKey(g)), QString::fromLatin1(symbol(g).data()),
                                            std::move(children), {.modified = changed});
        // The count goes into the label only, so the tile's key stays the same as faces come and
        // go: two women give "Nữ · 2", none gives just "Nữ".
        tiles.push_back(
            tile.withLabel(count > 0 ? QStringLiteral("%1 · %2").arg(groupTitle(g)).arg(count) : groupTitle(g)));
    }
    return tiles;
}

}  // namespace velmora::ui
