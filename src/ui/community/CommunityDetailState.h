/*
 * Presents one community item to QML as read-only properties, with invokable methods that act on
 * it and signals that tell the result. Most getters convert m_item on each read, so whatever
 * changes that copy has to emit itemChanged before bound views notice. The payload, the message,
 * the busy flag and the apply target change separately and have a signal each. The longer actions
 * are coroutines, and the context they work with holds weak pointers that can turn null while one
 * is suspended.
 */
#pragma once

#include "community/CommunityHooks.h"
#include "edit/Preset.h"
#include "kit/RowsModel.h"
#include "presets/CommunityItem.h"
#include "presets/SharedPayloads.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QStringList>

#include <optional>

#include <qcoro/qcorotask.h>

namespace velmora::ui {

// One community item's detail: its payload loaded from the service, like, apply, save, delete
// and report, each telling its outcome in one status line. Made by the sheet per item.
class CommunityDetailState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The community sheet makes its detail")
    Q_PROPERTY(QString itemId READ itemId CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY itemChanged)
    Q_PROPERTY(QString description READ description NOTIFY itemChanged)
    // The first six: role tag.
    Q_PROPERTY(velmora::ui::RowsModel* tags READ tagRows CONSTANT)
    Q_PROPERTY(QString thumbnailURL READ thumbnailURL NOTIFY itemChanged)
    Q_PROPERTY(QString compareBefore READ compareBefore NOTIFY itemChanged)
    Q_PROPERTY(QString compareAfter READ compareAfter NOTIFY itemChanged)
    Q_PROPERTY(QString authorName READ authorName NOTIFY itemChanged)
    Q_PROPERTY(QString authorPicture READ authorPicture NOTIFY itemChanged)
    Q_PROPERTY(QString dateText READ dateText NOTIFY itemChanged)
    Q_PROPERTY(bool hidden READ hidden NOTIFY itemChanged)
    Q_PROPERTY(bool mine READ mine NOTIFY itemChanged)
    Q_PROPERTY(bool liked READ liked NOTIFY itemChanged)
    Q_PROPERTY(QString likesText READ likesText NOTIFY itemChanged)
    Q_PROPERTY(QString downloadsText READ downloadsText NOTIFY itemChanged)
    Q_PROPERTY(QString likeHelp READ likeHelp NOTIFY itemChanged)
    Q_PROPERTY(Payload payload READ payload NOTIFY payloadChanged)
    Q_PROPERTY(QString payloadLine READ payloadLine NOTIFY payloadChanged)
    Q_PROPERTY(QString loadError READ loadError NOTIFY payloadChanged)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY itemChanged)
    Q_PROPERTY(bool canApply READ canApply NOTIFY targetsChanged)
    Q_PROPERTY(QString applyTitle READ applyTitle NOTIFY targetsChanged)

public:
    // The state the view switches on. No field stores it, so payload() has to derive it from the
    // loaded payloads and the load error, and a change to those needs payloadChanged.
    enum class Payload { Loading, Preset, LUT, Failed };
    Q_ENUM(Payload)

    CommunityDetailState(CommunityItem item, CommunityDetailContext context, QObject* parent = nullptr);
    ~CommunityDetailState() override;

    // A reference into this object: it lives no longer than the detail does and shows later
    // changes to the item.
    const CommunityItem& item() const { return m_item; }
    QString itemId() const { return QString::fromStdString(m_item.id); }
    QString title() const { return QString::fromStdString(m_item.title); }
    QString description() const { return QString::fromStdString(m_item.description); }
    QStringList tags() const;  // the first six
    // The address of a member, so the pointer stays the same for the object's whole life and the
    // property can be CONSTANT; only the rows inside it change.
    RowsModel* tagRows() { return &m_tags; }
    // A missing thumbnail becomes an empty string, so QML has one "no picture" value to test;
    // authorPicture does the same.
    QString thumbnailURL() const { return QString::fromStdString(m_item.thumbnailURL.value_or("")); }
    QString compareBefore() const;  // both empty unless the pair is usable
    QString compareAfter() const;
    QString authorName() const { return QString::fromStdString(m_item.author.shownName()); }
    QString authorPicture() const { return QString::fromStdString(m_item.author.picture.value_or("")); }
    QString dateText() const;
    // An exact, case-sensitive match: every status other than "hidden" counts as shown.
    bool hidden() const { return m_item.status == "hidden"; }
    bool mine() const { return m_item.mine; }
    bool liked() const { return m_item.liked; }
    QString likesText() const;
    QString downloadsText() const;
    QString likeHelp() const;
    Payload payload() const;
    QString payloadLine() const;
    QString loadError() const { return m_loadError; }
    QString message() const { return m_message; }
    bool busy() const { return m_busy; }
    // Notified by itemChanged rather than by a signal of its own, so a change of session has to
    // emit itemChanged for bindings to read it again.
    bool signedIn() const;
    bool canApply() const;
    QString applyTitle() const;

    // Returns a task so that C++ callers can await the end; the invokable reloadPayload gives QML
    // an entry point without a return value.
    QCoro::Task<> loadPayload();
    QCoro::Task<> toggleLike();
    Q_INVOKABLE void reloadPayload();
    Q_INVOKABLE void like();
    Q_INVOKABLE void apply();
    Q_INVOKABLE void save();
    // After the user confirmed; nothing without a session.
    Q_INVOKABLE void deleteItem();
    Q_INVOKABLE void report(const QString& reason);
    Q_INVOKABLE void back() { Q_EMIT backRequested(); }
    // The question the delete button asks first.
    Q_INVOKABLE QString deleteQuestion() const;

    // What a preset changes, in one line.
    static QString summary(const EditSettings& settings);

Q_SIGNALS:
    void itemChanged();
    void payloadChanged();
    void messageChanged();
    void busyChanged();
    void targetsChanged();
    void backRequested();
    void removed(const QString& id);
    // A background download count came back (tests wait on it).
    void downloadCounted();

private:
    std::optional<std::string> token() const;
    void setMessage(const QString& message);
    void setBusy(bool busy);
    void countUse();
    // The token is taken by value because a coroutine keeps such parameters in its own frame; a
    // reference could dangle once the caller has returned. The same goes for runReport and
    // runCount.
    QCoro::Task<> runDelete(std::string token);
    QCoro::Task<> runReport(std::string reason, std::string token);
    QCoro::Task<> runCount(std::string id);

    CommunityItem m_item;
    // Its QPointers become null when their objects are destroyed, so test them before use and
    // again after every co_await.
    CommunityDetailContext m_context;
    // Empty until a preset payload is there; m_lut is the counterpart for a LUT item.
    std::optional<SharedPresetPayload> m_preset;
    std::optional<SharedLUTPayload> m_lut;
    QString m_loadError;
    QString m_message;
    bool m_busy = false;
    RowsModel m_tags{{"tag"}, QStringLiteral("place"), this};
};

}  // namespace velmora::ui
