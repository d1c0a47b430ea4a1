/*
 * Supplies the colour panels with display values read from the current photo, and writes RAW
 * white-balance changes back through Editing. The RAW getters and the writes share one gate,
 * asShotOf: without an as-shot value the getters fall back to defaults and the writes do nothing.
 * Writes funnel through changeBasic, and the resulting edit comes back as photoEdited, which leads
 * to showIfChanged. That method compares a slice of all shown values, so edits that leave them
 * alone cause no signal. The grading view stands apart, living in the user defaults rather than in
 * a photo.
 */
#include "basic/ColorPanelState.h"

#include "basic/CurveEditorState.h"
#include "basic/RawWhiteBalanceRules.h"

#include "edit/SettingsRanges.h"
#include "io/PhotoFileKinds.h"
#include "library/Editing.h"
#include "library/Library.h"
#include "library/PhotoCatalog.h"
#include "library/SelectionState.h"
#include "util/UserDefaults.h"

#include <cmath>

namespace velmora::ui {
namespace {

namespace Rules = RawWhiteBalanceRules;

// Empty for no photo, for a file that is not RAW, and for a RAW file whose analysis is not there
// yet or holds no as-shot value.
std::optional<Rules::AsShot> asShotOf(const PhotoRef& photo) {
    if (!photo || !isRAW(photo->url) || !photo->analysis) return std::nullopt;
    return photo->analysis->rawAsShot;
}

// The finite test comes before the cast, since converting NaN or infinity to an integer is
// undefined. Cuts rather than rounds: 5249.9 gives 5249 and -3.7 gives -3.
QString whole(double value) { return QString::number(std::isfinite(value) ? static_cast<long long>(value) : 0); }

}  // namespace

QString ColorPanelState::kelvinText(double kelvin) { return whole(kelvin) + QStringLiteral(" K"); }

QString ColorPanelState::signedText(double value) { return QString::asprintf("%+.0f", value); }

int ColorPanelState::shownProfile(const QVariant& value) {
    bool ok = false;
    const double stored = value.toDouble(&ok);
    // Only whole numbers can name a profile: 2.0 goes on to the lookup, while 2.5, NaN or a value
    // that does not convert shows 0.
    if (!ok || !std::isfinite(stored) || stored != std::trunc(stored)) return 0;
    const auto profile = profileFromRaw(static_cast<std::int64_t>(stored));
    return profile ? int(*profile) : 0;
}

bool ColorPanelState::isMonochromeProfile(int profile) {
    const auto known = profileFromRaw(profile);
    return known && isMonochrome(*known);
}

QVariantList ColorPanelState::curvePreset(int index) {
    const auto& presets = ToneCurve::presets();
    // An index outside the list still yields a usable curve, unlike chooseRawPreset, which ignores
    // it.
    if (index < 0 || std::size_t(index) >= presets.size()) return identityCurve();
    return CurveEditorState::toList(presets[std::size_t(index)].points);
}

QVariantList ColorPanelState::identityCurve() { return CurveEditorState::toList(ToneCurve::identity()); }

QStringList ColorPanelState::curvePresetNames() const {
    QStringList names;
    for (const auto& preset : ToneCurve::presets()) names.append(QString::fromStdString(preset.name));
    return names;
}

QStringList ColorPanelState::bandNames() const {
    QStringList names;
    for (const std::string& name : BasicAdjustments::hslNames()) names.append(QString::fromStdString(name));
    return names;
}

QStringList ColorPanelState::profileTitles() const {
    QStringList titles;
    for (Profile profile : kProfiles) titles.append(QString::fromStdString(title(profile)));
    return titles;
}

int ColorPanelState::gradingView() const {
    const long long stored = Library::defaults().integer(kGradingViewKey, 0);
    return stored >= 0 && stored <= 4 ? int(stored) : 0;  // an edited defaults file may hold anything
}

void ColorPanelState::setGradingView(int view) {
    // Comparing with the stored view first means that choosing the current one neither writes nor
    // signals.
    if (view < 0 || view > 4 || view == gradingView()) return;
    Library::defaults().setInteger(kGradingViewKey, view);
    Q_EMIT gradingViewChanged();
}

// The analysis arrives with the photo's load, announced as a change of the photo.
void ColorPanelState::currentPhotoChanged() { showIfChanged(); }

void ColorPanelState::currentPhotoMoved() {
    // The remembered slice belongs to the photo just left, so it is dropped before the new photo's
    // values are compared.
    m_shown.forget();
    showIfChanged();
}

void ColorPanelState::showIfChanged() {
    // The values are matched by position to the fields of Shown, so both orders must change
    // together. The as-shot text needs no entry, being built from the temperature and tint listed
    // here.
    if (m_shown.changedTo({isRaw(), hasRawControls(), asShotTemperature(), asShotTint(), rawTemperature(), rawTint(),
                           camera(), exposureText(), rawModeName()}))
        Q_EMIT changed();
}

void ColorPanelState::setEditing(Editing* editing) {
    if (!m_editing.hold(editing)) return;
    if (editing)
        m_editing.keep(connect(editing, &Editing::photoEdited, this, [this](const Uuid& id) {
            // Edits are reported for any photo by its id; only those of the current one can alter
            // what is shown.
            if (m_selection && m_selection->currentID() == id) showIfChanged();
        }));
    Q_EMIT editingChanged();
}

bool ColorPanelState::isRaw() const {
    const PhotoRef photo = current();
    return photo && isRAW(photo->url);
}

bool ColorPanelState::hasRawControls() const { return asShotOf(current()).has_value(); }

// Without an as-shot value this is the default of Rules::AsShot, so hasRawControls has to be asked
// to tell a real reading from a placeholder.
double ColorPanelState::asShotTemperature() const { return asShotOf(current()).value_or(Rules::AsShot{}).temperature; }

double ColorPanelState::asShotTint() const { return asShotOf(current()).value_or(Rules::AsShot{}).tint; }

QString ColorPanelState::asShotText() const {
    const auto asShot = asShotOf(current());
    if (!asShot) return {};
    // The two numbers are shortened differently: kelvin is cut and tint is rounded, so 5249.9 and
    // 2.6 read "5249 K / +3".
    return tr("Lúc chụp: ") + whole(asShot->temperature) + QStringLiteral(" K / ") + signedText(asShot->tint);
}

QString ColorPanelState::camera() const {
    const PhotoRef photo = current();
    return photo && photo->meta && photo->meta->camera ? QString::fromStdString(*photo->meta->camera) : QString();
}

QString ColorPanelState::exposureText() const {
    const PhotoRef photo = current();
    return photo && photo->meta ? QString::fromStdString(photo->meta->exposureText()) : QString();
}

QString ColorPanelState::rawModeName() const {
    const PhotoRef photo = current();
    const auto asShot = asShotOf(photo);
    return asShot ? QString::fromStdString(Rules::modeName(photo->settings().basic, *asShot)) : QString();
}

QStringList ColorPanelState::rawPresetEntries() const {
    QStringList entries;
    for (const auto& preset : BasicAdjustments::rawWhiteBalancePresets())
        entries.append(QString::fromStdString(Rules::presetEntry(preset)));
    return entries;
}

double ColorPanelState::rawTemperature() const {
    const PhotoRef photo = current();
    const auto asShot = asShotOf(photo);
    // The value depends on both the edit and the as-shot balance, which is why an edit to the
    // photo can move the slider; 0 stands for no RAW controls.
    return asShot ? Rules::shownTemperature(photo->settings().basic, *asShot) : 0;
}

double ColorPanelState::rawTint() const {
    const PhotoRef photo = current();
    const auto asShot = asShotOf(photo);
    return asShot ? Rules::shownTint(photo->settings().basic, *asShot) : 0;
}

// The common path of all RAW white-balance writes. The change receives the present basic
// adjustments and the as-shot values and returns the new adjustments; the other settings are
// carried over from the photo unchanged until the clamping.
template <class Change>
void ColorPanelState::changeBasic(Change&& change) {
    const PhotoRef photo = current();
    const auto asShot = asShotOf(photo);
    if (!asShot || !m_editing) return;
    EditSettings settings = photo->settings();
    settings.basic = change(settings.basic, *asShot);
    // Clamped as a whole before the write, so callers may pass on a kelvin or tint beyond the
    // allowed range.
    m_editing->setSettings(clampedToRanges(settings), photo, true);
}

void ColorPanelState::chooseRawAsShot() {
    changeBasic(
        [](const BasicAdjustments& basic, const Rules::AsShot& asShot) { return Rules::asShotMode(basic, asShot); });
}

void ColorPanelState::chooseRawAutomatic() {
    changeBasic([](const BasicAdjustments& basic, const Rules::AsShot&) { return Rules::automaticMode(basic); });
}

void ColorPanelState::chooseRawPreset(int index) {
    const auto& presets = BasicAdjustments::rawWhiteBalancePresets();
    if (index < 0 || std::size_t(index) >= presets.size()) return;
    // Capturing by reference is fine because changeBasic runs the function before it returns and
    // does not keep it.
    changeBasic([&](const BasicAdjustments& basic, const Rules::AsShot&) {
        return Rules::presetMode(basic, presets[std::size_t(index)]);
    });
}

void ColorPanelState::setRawTemperature(double kelvin) {
    // Dropped here because clamping is no dependable cure for NaN, which compares false with both
    // ends of a range.
    if (!std::isfinite(kelvin)) return;
    changeBasic([&](const BasicAdjustments& basic, const Rules::AsShot& asShot) {
        return Rules::withTemperature(basic, kelvin, asShot);
    });
}

void ColorPanelState::setRawTint(double tint) {
    if (!std::isfinite(tint)) return;
    changeBasic([&](const BasicAdjustments& basic, const Rules::AsShot& asShot) {
        return Rules::withTint(basic, tint, asShot);
    });
}

}  // namespace velmora::ui
