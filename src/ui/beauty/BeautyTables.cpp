/*
 * Supplies the fixed choices behind the beauty controls: makeup looks, skin finishes and tones,
 * lens and hair colours, style lists and swatch sets. Each accessor builds its table on the first
 * call in a function-local static and returns a const reference to that same object, so callers
 * may hold the reference for as long as the program runs. Names are stored untranslated, which
 * keeps them stable as keys whatever language is shown. artKeyForm turns such a name into the
 * plain form used to look up pictures.
 */
#include "beauty/BeautyTables.h"

namespace velmora::ui {
namespace {

// Names are kept as their source texts (translation keys); the panel translates them as it shows them.
QString keyText(const char* text) { return QString::fromUtf8(text); }

}  // namespace

// Rows are filled by position in the field order of MakeupLook: id, name, then an amount and its
// tint for lip, blush and shadow, then contour amount, contour style and brow. Look 4, for
// example, reads as lip 0.35, blush 0.2, shadow 0.15, contour 0.08 in style 4 and brow 0.08.
// Reordering the struct's double fields would still compile and silently move amounts to other
// features.
const std::vector<MakeupLook>& MakeupLook::all() {
    // Each id equals the row's index, so a new look belongs at the end with the next number. Looks
    // without contour still carry style 1, and look 0 still carries tints: they are the first
    // lipstick, blush and eye shadow swatches. Looks 1 to 6 use tints that none of the swatch sets
    // contain, so comparing them with the swatches by value finds no match.
    static const std::vector<MakeupLook> looks{
        {0,
         keyText(QT_TRANSLATE_NOOP("Velmora", "Trống")),
         0,
         {0.8, 0.16, 0.25},
         0,
         {0.95, 0.45, 0.5},
         0,
         {0.55, 0.36, 0.3},
         0,
         1,
         0},
        {1,
         keyText(QT_TRANSLATE_NOOP("Velmora", "Trong veo")),
         0.2,
         {0.88, 0.52, 0.5},
         0.15,
         {0.98, 0.68, 0.6},
         0.08,
         {0.86, 0.66, 0.56},
         0.05,
         4,
         0},
        {2,
         keyText(QT_TRANSLATE_NOOP("Velmora", "Hồng sữa")),
         0.3,
         {0.92, 0.5, 0.55},
         0.25,
         {0.98, 0.64, 0.68},
         0.12,
         {0.9, 0.68, 0.64},
         0,
         1,
         0},
        {3,
         keyText(QT_TRANSLATE_NOOP("Velmora", "Đào ngọt")),
         0.3,
         {0.96, 0.56, 0.48},
         0.28,
         {0.99, 0.68, 0.56},
         0.14,
         {0.93, 0.7, 0.56},
         0,
         1,
         0},
        {4,
         keyText(QT_TRANSLATE_NOOP("Velmora", "Hồng đất")),
         0.35,
         {0.8, 0.44, 0.44},
         0.2,
         {0.92, 0.6, 0.56},
         0.15,
         {0.74, 0.55, 0.48},
         0.08,
         4,
         0.08},
        {5,
         keyText(QT_TRANSLATE_NOOP("Velmora", "San hô")),
         0.32,
         {0.97, 0.52, 0.42},
         0.24,
         {0.99, 0.64, 0.5},
         0.12,
         {0.93, 0.72, 0.52},
         0,
         1,
         0},
        {6,
         keyText(QT_TRANSLATE_NOOP("Velmora", "Dịu dàng")),
         0.4,
         {0.84, 0.36, 0.4},
         0.2,
         {0.95, 0.6, 0.62},
         0.18,
         {0.76, 0.56, 0.5},
         0.12,
         2,
         0.12},
    };
    return looks;
}

// Ids run from 0 in row order, as with the looks. Finish 0 shares its source text and context with
// look 0, so both take the same translation.
const std::vector<SkinFinish>& SkinFinish::all() {
    static const std::vector<SkinFinish> finishes{{0, keyText(QT_TRANSLATE_NOOP("Velmora", "Trống"))},
                                                  {1, keyText(QT_TRANSLATE_NOOP("Velmora", "Matte"))},
                                                  {2, keyText(QT_TRANSLATE_NOOP("Velmora", "Satin"))},
                                                  {3, keyText(QT_TRANSLATE_NOOP("Velmora", "Mềm mượt"))}};
    return finishes;
}

// A tone has neither name nor id, so its position is its only handle here; inserting one in the
// middle shifts the index of those after it.
const std::vector<Rgb>& SkinTone::all() {
    static const std::vector<Rgb> tones{{0.98, 0.91, 0.87}, {0.96, 0.83, 0.82}, {0.92, 0.89, 0.92}, {0.96, 0.87, 0.74},
                                        {0.8, 0.6, 0.53},   {0.78, 0.57, 0.42}, {0.56, 0.41, 0.33}, {0.45, 0.3, 0.23}};
    return tones;
}

// A colour's Vietnamese name is its tile and picture key; the caption is its translation.
const std::vector<LensColor>& LensColor::all() {
    // QT_TRANSLATE_NOOP leaves the literal as it is and merely marks it for extraction, so
    // QStringLiteral can wrap it and build the string at compile time. Renaming an entry changes
    // its key too: "Nâu mật ong" folds to "nau-mat-ong".
    static const std::vector<LensColor> colours{
        {QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Nâu choco")), {0.42, 0.29, 0.21}},
        {QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Nâu hạt dẻ")), {0.54, 0.39, 0.27}},
        {QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Nâu mật ong")), {0.66, 0.49, 0.31}},
        {QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Be sữa")), {0.74, 0.63, 0.51}},
        {QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Hồng nâu")), {0.64, 0.46, 0.45}},
        {QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Xám khói")), {0.5, 0.5, 0.51}},
        {QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Xám tro")), {0.66, 0.66, 0.67}},
        {QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Xám nâu")), {0.52, 0.46, 0.41}},
        {QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Xanh ô liu")), {0.5, 0.49, 0.33}},
        {QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Xanh xám")), {0.47, 0.55, 0.62}},
        {QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Tím khói")), {0.57, 0.5, 0.64}},
        {QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Đen tự nhiên")), {0.17, 0.15, 0.14}},
    };
    return colours;
}

// Names have to stay distinct after folding, not just as written. "Đỏ" gives "do" and "Đỏ rượu"
// gives "do-ruou", but two names differing only in accents would end up with the same key.
const std::vector<HairColor>& HairColor::all() {
    static const std::vector<HairColor> colours{
        {QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Đen tuyền")), {0.06, 0.05, 0.05}},
        {QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Nâu khói")), {0.45, 0.35, 0.28}},
        {QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Nâu đỏ")), {0.5, 0.25, 0.18}},
        {QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Cam đồng")), {0.8, 0.4, 0.15}},
        {QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Đỏ rượu")), {0.45, 0.08, 0.15}},
        {QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Đỏ")), {0.7, 0.12, 0.1}},
        {QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Mận")), {0.45, 0.2, 0.35}},
        {QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Hồng khói")), {0.75, 0.5, 0.55}},
        {QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Vàng nâu")), {0.7, 0.55, 0.3}},
    };
    return colours;
}

// A style is known by its place in the names, so "Nâng má" is index 2 and reordering changes what
// an index means. The last value is the first-pick amount: with blush at 0 a pick sets 0.5, while
// an amount of 0.2 is kept.
const StyleList& StyleList::blush() {
    static const StyleList list{
        QStringLiteral("blushStyle"),
        {keyText(QT_TRANSLATE_NOOP("Velmora", "Tự nhiên")), keyText(QT_TRANSLATE_NOOP("Velmora", "Táo má")),
         keyText(QT_TRANSLATE_NOOP("Velmora", "Nâng má")), keyText(QT_TRANSLATE_NOOP("Velmora", "Ngang mũi")),
         keyText(QT_TRANSLATE_NOOP("Velmora", "Dưới mắt"))},
        0.5};
    return list;
}

// Index 0 has the same text as in the blush and liner lists, so a name alone doesn't identify a
// style; the prefix and the index together do.
const StyleList& StyleList::brow() {
    static const StyleList list{
        QStringLiteral("browStyle"),
        {keyText(QT_TRANSLATE_NOOP("Velmora", "Tự nhiên")), keyText(QT_TRANSLATE_NOOP("Velmora", "Mày ngang")),
         keyText(QT_TRANSLATE_NOOP("Velmora", "Cong")), keyText(QT_TRANSLATE_NOOP("Velmora", "Mềm"))},
        0.6};
    return list;
}

const StyleList& StyleList::liner() {
    static const StyleList list{
        QStringLiteral("linerStyle"),
        {keyText(QT_TRANSLATE_NOOP("Velmora", "Tự nhiên")), keyText(QT_TRANSLATE_NOOP("Velmora", "Đuôi dài")),
         keyText(QT_TRANSLATE_NOOP("Velmora", "Mắt mèo"))},
        0.7};
    return list;
}

// Colours are plain values without names, told apart by index or by comparing all three channels.
const SwatchSet& SwatchSet::lipstick() {
    static const SwatchSet set{
        {{0.8, 0.16, 0.25}, {0.86, 0.32, 0.38}, {0.92, 0.45, 0.5}, {0.7, 0.12, 0.2}, {0.88, 0.4, 0.3}, {0.6, 0.1, 0.3}},
        0.5};
    return set;
}

const SwatchSet& SwatchSet::blush() {
    static const SwatchSet set{{{0.95, 0.45, 0.5}, {0.98, 0.55, 0.45}, {0.92, 0.5, 0.65}, {0.9, 0.4, 0.4}}, 0.5};
    return set;
}

// The first-pick amount, 0.4, is the lowest of the three swatch sets; lipstick and blush start at
// 0.5.
const SwatchSet& SwatchSet::eyeShadow() {
    static const SwatchSet set{{{0.55, 0.36, 0.3},
                                {0.65, 0.3, 0.35},
                                {0.85, 0.55, 0.45},
                                {0.8, 0.62, 0.4},
                                {0.35, 0.28, 0.3},
                                {0.55, 0.4, 0.6}},
                               0.4};
    return set;
}

QString artKeyForm(const QString& name) {
    // Canonical decomposition splits each accented letter into its base and combining marks;
    // "đ" has no decomposition, hence its own step.
    const QString decomposed = name.normalized(QString::NormalizationForm_D);
    // Each input character adds at most one to the result, so the decomposed length is enough
    // room.
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        // Tone marks, the circumflex and the horn are all nonspacing marks once decomposed, so
        // "ượ" is left as "uo".
        if (c.category() == QChar::Mark_NonSpacing) continue;
        if (c == QChar(0x0111)) folded.append(QLatin1Char('d'));
        else if (c == QChar(0x0110)) folded.append(QLatin1Char('D'));
        else folded.append(c);
    }
    // Each space becomes its own hyphen, so two in a row give two. Punctuation and other
    // characters without marks pass through unchanged.
    return folded.toLower().replace(QLatin1Char(' '), QLatin1Char('-'));
}

}  // namespace velmora::ui
