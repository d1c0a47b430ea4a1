#pragma once

#include "edit/EditSettings.h"
#include "library/SettingsPart.h"
#include "util/Fields.h"
#include "util/Json.h"
#include "util/Uuid.h"

#include <QObject>

#include <optional>
#include <set>

namespace velmora {

// The edit clipboard: the last copied document with the parts a paste takes and the photo it
// came from, kept on the system clipboard under the application's own type so that every
// window of the application sees it. Without a GUI application (headless modes) it is kept in
// this object instead.
class EditClipboard : public QObject {
    Q_OBJECT
public:
    struct Entry {
        EditSettings settings;
        std::set<SettingsPart> parts;
        Uuid sourceID;

        static constexpr fields::Reading kReading = fields::Reading::Strict;
        template <class Visit>
        static void forEachField(Visit&& visit) {
            visit("settings", &Entry::settings);
            visit("parts", &Entry::parts);
            visit("sourceID", &Entry::sourceID);
        }

        friend bool operator==(const Entry&, const Entry&) = default;
    };

    static constexpr const char* kMimeType = "application/x-velmora-edit-settings";

    explicit EditClipboard(QObject* parent = nullptr);

    // None before the first copy, and when the clipboard holds anything else; an error saying
    // why when it holds settings that do not read (too large, nested too deep, malformed).
    Result<std::optional<Entry>> entry() const;
    void set(const Entry& entry);

Q_SIGNALS:
    void changed();

private:
    std::optional<Entry> m_local;
};

void to_json(json::Json&, const EditClipboard::Entry&);
void from_json(const json::Json&, EditClipboard::Entry&);

}  // namespace velmora
