/*
 * Backs the people-groups card by combining the current photo's beauty settings and analysis with
 * the panel's group and the face chosen in the edit tools. Changes to any of these end in refresh,
 * which rebuilds the face rows and emits the signal that rebuilds the chips and re-evaluates
 * bindings. Writes go the other way: they copy the current settings or profile, change one part
 * and hand it to Editing. The chosen face takes precedence over the chosen group.
 */
#include "beauty/BeautyGroupsState.h"

#include "edit/EditSettings.h"
#include "library/EditToolState.h"
#include "library/Editing.h"
#include "library/SelectionState.h"

#include <QCoreApplication>

namespace velmora::ui {
namespace {

// Turns an index from QML into a group; -1 for everybody and anything past the end give nullopt,
// which callers treat as no group.
std::optional<PersonGroup> groupAt(int index) {
    if (index < 0 || index >= int(kPersonGroups.size())) return std::nullopt;
    return kPersonGroups[std::size_t(index)];
}

int indexOf(PersonGroup group) {
    for (std::size_t i = 0; i < kPersonGroups.size(); ++i)
        if (kPersonGroups[i] == group) return int(i);
    return 0;
}

// Maps a field name to a member pointer, so one getter and one setter serve all five sliders.
// Unknown names give null, which must be tested before the pointer is applied.
double GroupProfile::*fieldOf(const QString& name) {
    if (name == QLatin1String("strength")) return &GroupProfile::strength;
    if (name == QLatin1String("skin")) return &GroupProfile::skin;
    if (name == QLatin1String("wrinkles")) return &GroupProfile::wrinkles;
    if (name == QLatin1String("makeup")) return &GroupProfile::makeup;
    if (name == QLatin1String("shape")) return &GroupProfile::shape;
    return nullptr;
}

// A group without a stored profile reads as its standard one, so the map needs entries just for
// groups that were written.
GroupProfile entry(const BeautySettings& beauty, PersonGroup group) {
    const auto found = beauty.groupProfiles.find(group);
    return found != beauty.groupProfiles.end() ? found->second : GroupProfile::standard(group);
}

QString titleOf(PersonGroup group) { return QString::fromStdString(title(group)); }

}  // namespace

BeautyGroupsState::BeautyGroupsState(QObject* parent) : SelectedPhotoView(parent), m_faces(this) {
    m_groupEntries.setRows(RowsModel::placed(groupTitles(), QStringLiteral("title")));
    // The chip counts depend on the photo, so their rows are rebuilt on each change, while the
    // group titles above are filled once.
    connect(this, &BeautyGroupsState::changed, this,
            [this] { m_chips.setRows(RowsModel::placed(chips(), QStringLiteral("title"))); });
}

void BeautyGroupsState::currentPhotoChanged() {
    const PhotoRef photo = current();
    // Analyses compare by shared pointer, not by content, so a newly made analysis counts as a
    // change even if its faces are equal.
    if (m_shown.changedTo(photo ? Shown{photo->settings().beauty, photo->analysis} : Shown{})) refresh();
}

// Also the answer to another person chosen on the canvas.
void BeautyGroupsState::currentPhotoMoved() {
    // The chosen person is not part of Shown, so without forgetting, a change of person alone
    // would compare as equal and skip the refresh.
    m_shown.forget();
    currentPhotoChanged();
}

void BeautyGroupsState::setEditTools(EditToolState* editTools) {
    if (editTools == m_editTools) return;
    // The old tool state's connection has to go before the pointer is replaced, or its person
    // changes would keep refreshing this card.
    disconnect(m_personChanges);
    m_editTools = editTools;
    if (m_editTools)
        m_personChanges = connect(m_editTools, &EditToolState::beautyPersonChanged, this, [this] { followCurrent(); });
    Q_EMIT partsChanged();
    followCurrent();
}

void BeautyGroupsState::setGroup(int group) {
    // Out-of-range indices become -1, everybody, so the rest of the class can index kPersonGroups
    // with any m_group that is not negative.
    group = groupAt(group) ? group : -1;
    if (group == m_group) return;
    m_group = group;
    Q_EMIT groupChanged();
    refresh();
}

void BeautyGroupsState::refresh() {
    const BeautySettings b = beauty();
    const auto& list = faceList();
    std::set<int> highlight;
    // With everybody chosen each face is highlighted; otherwise just those whose effective group
    // is the chosen one.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (m_group < 0 || b.group(list[i]) == kPersonGroups[std::size_t(m_group)]) highlight.insert(int(i));
    const int chosen = person();
    m_faces.setRows(FaceRow::of(b, list, chosen >= 0 ? std::optional(chosen) : std::nullopt, highlight));
    // Raised before the signal so that bindings on the invokables, which have no notify signal of
    // their own, see a new number and read again.
    ++m_revision;
    Q_EMIT changed();
}

const std::vector<PhotoAnalysis::Face>& BeautyGroupsState::faceList() const {
    const PhotoRef photo = current();
    return photo && photo->analysis ? photo->analysis->faces : PhotoAnalysis::empty().faces;
}

BeautySettings BeautyGroupsState::beauty() const {
    const PhotoRef photo = current();
    return photo ? photo->settings().beauty : BeautySettings{};
}

void BeautyGroupsState::store(const BeautySettings& beauty) {
    const PhotoRef photo = current();
    if (!photo || !m_editing) return;
    // Starts from the photo's full settings so that everything outside beauty is written back
    // unchanged.
    EditSettings settings = photo->settings();
    settings.beauty = beauty;
    m_editing->setSettings(settings, photo, true);
}

QStringList BeautyGroupsState::groupTitles() const {
    QStringList titles;
    for (PersonGroup group : kPersonGroups) titles.append(titleOf(group));
    return titles;
}

bool BeautyGroupsState::hasAnalysis() const {
    const PhotoRef photo = current();
    return photo && photo->analysis;
}

int BeautyGroupsState::faceCount() const { return int(faceList().size()); }

bool BeautyGroupsState::fullBody() const {
    const PhotoRef photo = current();
    return photo && photo->analysis && photo->analysis->legSpan().has_value();
}

bool BeautyGroupsState::personFound() const {
    const PhotoRef photo = current();
    return photo && photo->analysis && photo->analysis->personMask;
}

QStringList BeautyGroupsState::chips() const {
    const BeautySettings b = beauty();
    QStringList titles{QCoreApplication::translate("Velmora", "Mọi người")};
    for (PersonGroup group : kPersonGroups) {
        int count = 0;
        for (const auto& face : faceList()) count += b.group(face) == group ? 1 : 0;
        // Two women give the woman's title followed by " · 2"; an empty group shows its bare
        // title.
        titles.append(count > 0 ? titleOf(group) + QStringLiteral(" · ") + QString::number(count) : titleOf(group));
    }
    return titles;
}

int BeautyGroupsState::selectedChip() const {
    // No chip is selected while a face is chosen. Otherwise the index shifts by one: everybody,
    // -1, becomes chip 0 and group 0 becomes chip 1.
    if (person() >= 0) return -1;
    return m_group + 1;
}

int BeautyGroupsState::person() const {
    const auto& chosen = m_editTools ? m_editTools->beautyPerson() : std::nullopt;
    // The tool state may hold an index that does not fit this photo: face 3 on a photo with two
    // faces reads as -1. Callers can therefore index faceList with any result that is not
    // negative.
    return chosen && *chosen >= 0 && *chosen < faceCount() ? *chosen : -1;
}

QString BeautyGroupsState::mode() const {
    if (person() >= 0) return QStringLiteral("person");
    return m_group >= 0 ? QStringLiteral("group") : QStringLiteral("all");
}

double BeautyGroupsState::amount() const { return beauty().amount * 100; }

int BeautyGroupsState::defaultGroup() const { return indexOf(beauty().defaultGroup); }

QString BeautyGroupsState::personGroupTitle() const {
    const int chosen = person();
    return chosen >= 0 ? titleOf(beauty().group(faceList()[std::size_t(chosen)])) : QString();
}

bool BeautyGroupsState::personOwn() const {
    const int chosen = person();
    // A person's own profile is looked up by the centre of the face, not by its index in the list.
    return chosen >= 0 && beauty().personProfile(faceList()[std::size_t(chosen)].centre()).has_value();
}

void BeautyGroupsState::pickChip(int chip) {
    if (chip < 0 || chip > int(kPersonGroups.size())) return;
    setGroup(chip - 1);
    // The group is already set here, so a panel that hands the same index back through setGroup
    // hits its early return.
    Q_EMIT groupPicked(chip - 1);
    if (m_editTools) m_editTools->setBeautyPerson(std::nullopt);
}

void BeautyGroupsState::tapFace(int face) {
    if (!m_editTools || face < 0 || face >= faceCount()) return;
    // A second tap on the chosen face clears the choice.
    m_editTools->setBeautyPerson(person() == face ? std::nullopt : std::optional(face));
}

void BeautyGroupsState::assignGroup(int face, int group) {
    const auto chosen = groupAt(group);
    if (!m_editing || !m_editTools || !chosen) return;
    m_editing->setGroup(*chosen, face);
    // The card moves to the group just assigned and lets the face go, so the sliders then show
    // that group.
    setGroup(group);
    Q_EMIT groupPicked(group);
    m_editTools->setBeautyPerson(std::nullopt);
}

void BeautyGroupsState::assignAutomatic(int face) {
    if (!m_editing || !m_editTools || face < 0 || face >= faceCount()) return;
    // Copied before the write below; a face without an automatic group keeps its present
    // assignment.
    const auto automatic = faceList()[std::size_t(face)].autoGroup;
    if (!automatic) return;
    m_editing->clearGroup(face);
    const int group = indexOf(*automatic);
    setGroup(group);
    Q_EMIT groupPicked(group);
    m_editTools->setBeautyPerson(std::nullopt);
}

void BeautyGroupsState::setAmount(double shown) {
    BeautySettings b = beauty();
    // Shown values are a hundred times the stored ones: 40 on the slider is stored as 0.4.
    b.amount = shown / 100;
    store(b);
}

void BeautyGroupsState::setDefaultGroup(int group) {
    const auto chosen = groupAt(group);
    if (!chosen) return;
    BeautySettings b = beauty();
    b.defaultGroup = *chosen;
    store(b);
}

double BeautyGroupsState::groupValue(int group, const QString& field) const {
    const auto chosen = groupAt(group);
    const auto member = fieldOf(field);
    if (!chosen || !member) return 0;
    return entry(beauty(), *chosen).*member * 100;
}

void BeautyGroupsState::setGroupValue(int group, const QString& field, double shown) {
    const auto chosen = groupAt(group);
    const auto member = fieldOf(field);
    if (!chosen || !member) return;
    BeautySettings b = beauty();
    // Editing one field stores the whole profile, so a first change also writes the group's
    // standard values for the other four.
    GroupProfile profile = entry(b, *chosen);
    profile.*member = shown / 100;
    b.groupProfiles.insert_or_assign(*chosen, profile);
    store(b);
}

double BeautyGroupsState::groupDefault(int group, const QString& field) const {
    const auto chosen = groupAt(group);
    const auto member = fieldOf(field);
    if (!chosen || !member) return 100;
    // The overall slider goes back to 100 for every group; the detail sliders to the group's own.
    return field == QLatin1String("strength") ? 100 : GroupProfile::standard(*chosen).*member * 100;
}

void BeautyGroupsState::resetGroup(int group) {
    const auto chosen = groupAt(group);
    if (!chosen) return;
    BeautySettings b = beauty();
    // Stores the standard profile as an explicit entry and leaves the other groups alone.
    b.groupProfiles.insert_or_assign(*chosen, GroupProfile::standard(*chosen));
    store(b);
}

double BeautyGroupsState::personValue(const QString& field) const {
    const int chosen = person();
    const auto member = fieldOf(field);
    const PhotoRef photo = current();
    if (chosen < 0 || !member || !photo) return 100;
    return beauty().profile(faceList()[std::size_t(chosen)]).*member * 100;
}

void BeautyGroupsState::setPersonValue(const QString& field, double shown) {
    const int chosen = person();
    const auto member = fieldOf(field);
    if (chosen < 0 || !member || !m_editing) return;
    // Starts from the profile in effect, so the first slider move gives the face its own copy of
    // the group's values with one field changed.
    GroupProfile profile = beauty().profile(faceList()[std::size_t(chosen)]);
    profile.*member = shown / 100;
    m_editing->setPersonProfile(profile, chosen);
}

void BeautyGroupsState::followGroup() {
    const int chosen = person();
    // An empty profile drops the face's own values, and it takes its group's again.
    if (chosen >= 0 && m_editing) m_editing->setPersonProfile(std::nullopt, chosen);
}

void BeautyGroupsState::done() {
    // Letting the face go returns the mode to the chosen group, or to everybody.
    if (m_editTools) m_editTools->setBeautyPerson(std::nullopt);
}

}  // namespace velmora::ui
