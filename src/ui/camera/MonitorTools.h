#pragma once

#include "library/CameraUse.h"
#include "render/MonitorAids.h"
#include "util/Fields.h"
#include "util/Json.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::ui {

// Which monitoring aids the camera remote shows: the scopes, the picture aids that change the
// live picture and the drawn guides. Stored as JSON under "monitorTools.remote" for both camera
// uses. The stored form is read strictly: a value that lacks one member gives the defaults for
// every tool, so a member added later needs a version or a lenient rule of its own.
struct MonitorTools {
    Q_GADGET
    QML_VALUE_TYPE(monitorTools)
    Q_PROPERTY(bool histogram MEMBER histogram)
    Q_PROPERTY(bool waveform MEMBER waveform)
    Q_PROPERTY(bool parade MEMBER parade)
    Q_PROPERTY(bool vectorscope MEMBER vectorscope)
    Q_PROPERTY(bool falseColor MEMBER falseColor)
    Q_PROPERTY(bool zebra MEMBER zebra)
    Q_PROPERTY(double zebraLevel MEMBER zebraLevel)
    Q_PROPERTY(bool peaking MEMBER peaking)
    Q_PROPERTY(QString lut READ lutText WRITE setLutText)  // empty: none
    Q_PROPERTY(double desqueeze MEMBER desqueeze)
    Q_PROPERTY(QString guide READ guideText WRITE setGuideText)  // empty: none
    Q_PROPERTY(bool grid MEMBER grid)
    Q_PROPERTY(bool centre MEMBER centre)
    Q_PROPERTY(bool needsAids READ needsAids)
    Q_PROPERTY(bool needsScopes READ needsScopes)
    Q_PROPERTY(bool showsGuides READ showsGuides)

public:
    bool histogram = false;
    bool waveform = false;
    bool parade = false;  // the waveform box shows an RGB parade instead of luma
    bool vectorscope = false;
    bool falseColor = false;
    bool zebra = false;
    double zebraLevel = 95;  // percent of full scale
    bool peaking = false;
    std::optional<std::string> lut;    // a LUT-store id, not a name
    double desqueeze = 1.0;            // 1: none
    std::optional<std::string> guide;  // a name of `guides`
    bool grid = false;
    bool centre = false;

    struct Guide {
        std::string_view name;
        double ratio;  // width ÷ height
    };
    static constexpr std::array<Guide, 5> guides{
        {{"16:9", 16.0 / 9.0}, {"2.39:1", 2.39}, {"9:16", 0.5625}, {"4:5", 0.8}, {"1:1", 1.0}}};
    static constexpr std::array<double, 5> squeezes{1.0, 1.33, 1.5, 1.8, 2.0};
    static constexpr const char* kKey = "monitorTools.remote";
    // The older single switch of the histogram: only read, never written.
    static constexpr const char* kLegacyHistogramKey = "remoteHistogram";

    // The ratio of a guide name; none for a name the table lacks.
    static std::optional<double> guideRatio(std::string_view name);

    // Every aid off but the histogram, which follows "remoteHistogram" when it holds a Boolean
    // and is on otherwise. Both uses get the same defaults.
    static MonitorTools defaults(CameraUse::RemoteUse use);
    // The stored value, or the defaults when nothing (or nothing readable) is stored. Never writes.
    static MonitorTools load(CameraUse::RemoteUse use);
    void save(CameraUse::RemoteUse use) const;

    MonitorAids aids() const;
    // Aids change the picture only for a LUT, false colour, zebra, peaking or a real desqueeze.
    bool needsAids() const { return aids().isOn(); }
    bool needsScopes() const { return waveform || vectorscope; }
    bool showsGuides() const { return guide || grid || centre; }

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("histogram", &MonitorTools::histogram);
        visit("waveform", &MonitorTools::waveform);
        visit("parade", &MonitorTools::parade);
        visit("vectorscope", &MonitorTools::vectorscope);
        visit("falseColor", &MonitorTools::falseColor);
        visit("zebra", &MonitorTools::zebra);
        visit("zebraLevel", &MonitorTools::zebraLevel);
        visit("peaking", &MonitorTools::peaking);
        visit("lut", &MonitorTools::lut);
        visit("desqueeze", &MonitorTools::desqueeze);
        visit("guide", &MonitorTools::guide);
        visit("grid", &MonitorTools::grid);
        visit("centre", &MonitorTools::centre);
    }

    friend bool operator==(const MonitorTools&, const MonitorTools&) = default;

private:
    QString lutText() const { return QString::fromStdString(lut.value_or("")); }
    void setLutText(const QString& text);
    QString guideText() const { return QString::fromStdString(guide.value_or("")); }
    void setGuideText(const QString& text);
};

void to_json(json::Json&, const MonitorTools&);
void from_json(const json::Json&, MonitorTools&);

}  // namespace velmora::ui
