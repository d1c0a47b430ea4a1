#pragma once

#include <QtQml/qqmlregistration.h>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QVariantList>
#include "kit/LibraryView.h"
#include "kit/RowsModel.h"

namespace velmora {
class Library;
class PhotoItem;
}  // namespace velmora

namespace velmora::ui {

// The column beside the grid: the current photo's marks, keywords, albums and facts. Every
// control shows the current photo's value and every change applies to the library's targets.
class InfoPanelState : public velmora::ui::LibraryView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasCurrent READ hasCurrent NOTIFY changed)
    Q_PROPERTY(QString headerTitle READ headerTitle NOTIFY changed)
    Q_PROPERTY(QString photoId READ photoId NOTIFY changed)
    Q_PROPERTY(int rating READ rating NOTIFY changed)
    Q_PROPERTY(int flag READ flag NOTIFY changed)
    Q_PROPERTY(int label READ label NOTIFY changed)
    // The current photo's keywords joined by ", ": what the keyword field starts from.
    Q_PROPERTY(QString keywordText READ keywordText NOTIFY changed)
    // The facts the photo has, in order: roles caption and value.
    Q_PROPERTY(velmora::ui::RowsModel* facts READ factRows CONSTANT)
    // {albumId, name, project, member} of each project and manual album.
    Q_PROPERTY(velmora::ui::RowsModel* albums READ albumRows CONSTANT)
    Q_PROPERTY(int targetCount READ targetCount NOTIFY changed)
    // "Xuất N ảnh" over the targets.
    Q_PROPERTY(QString exportTitle READ exportTitle NOTIFY changed)

public:
    explicit InfoPanelState(QObject* parent = nullptr);

    void setLibrary(Library* library) override;
    bool hasCurrent() const;
    QString headerTitle() const;
    QString photoId() const;
    int rating() const;
    int flag() const;
    int label() const;
    QString keywordText() const;
    // {caption, value} of each fact.
    QVariantList facts() const;
    RowsModel* factRows() { return &m_facts; }
    QVariantList albums() const;
    RowsModel* albumRows() { return &m_albums; }
    int targetCount() const;
    QString exportTitle() const;

    // Star `star`: every target gets that rating, or none when it is the current photo's own.
    Q_INVOKABLE void rate(int star);
    Q_INVOKABLE void pick();
    Q_INVOKABLE void reject();
    Q_INVOKABLE void toggleLabel(int label);
    Q_INVOKABLE void submitKeywords(const QString& text);
    Q_INVOKABLE void setInAlbum(const QString& albumId, bool member);
    Q_INVOKABLE void edit();
    // An export job of the targets with the saved export settings, listed in the export queue.
    Q_INVOKABLE void exportTargets();
    // The help text of a colour dot: its title and the key that sets it (purple has none).
    Q_INVOKABLE static QString labelHelp(int label);

Q_SIGNALS:
    void changed();
    // Another photo became current: the keyword field drops what was typed.
    void currentSwitched();

private:
    void follow();

    QMetaObject::Connection m_photoConnection;
    RowsModel m_facts{{"caption", "value"}, QStringLiteral("caption"), this};
    RowsModel m_albums{{"albumId", "name", "project", "member"}, QStringLiteral("albumId"), this};
};

}  // namespace velmora::ui
