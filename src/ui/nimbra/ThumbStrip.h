#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QUrl>

#include <cstdint>
#include <vector>

namespace velmora::ui {

// A row of small album thumbnails under a guest request or a private link, each with the signs of
// the lists it belongs to.
class ThumbStrip : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the lists that show it")

public:
    enum Role { IndexRole = Qt::UserRole + 1, ThumbRole, NameRole, PrintRole, HeartRole };
    struct Thumb {
        std::int64_t i = 0;
        QUrl thumb;  // empty: the fill stays
        QString name;
        bool print = false;
        bool heart = false;
        friend bool operator==(const Thumb&, const Thumb&) = default;
    };

    explicit ThumbStrip(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void show(std::vector<Thumb> thumbs);
    const std::vector<Thumb>& thumbs() const { return m_thumbs; }

private:
    std::vector<Thumb> m_thumbs;
};

}  // namespace velmora::ui
