#pragma once

#include "phone/PhoneSlider.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QString>

#include <vector>

namespace velmora::ui {

// The stacked sliders of the control row, one `slider` role per row.
class PhoneSliderList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the edit screen's state owns its sliders")

public:
    enum Role { Slider = Qt::UserRole + 1 };
    Q_ENUM(Role)

    // The sliders outlive the list (the edit screen's state holds both).
    explicit PhoneSliderList(std::vector<PhoneSlider*> sliders, QObject* parent = nullptr)
        : QAbstractListModel(parent), m_sliders(std::move(sliders)) {}

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_sliders.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{Slider, "slider"}}; }

private:
    std::vector<PhoneSlider*> m_sliders;
};

// A fixed row of segments: each a `key` the state compares and a translated `label`.
class PhoneSegments : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the edit screen's state lists its segments")

public:
    enum Role { Key = Qt::UserRole + 1, Label };
    Q_ENUM(Role)

    struct Segment {
        QString key;
        const char* context;  // the label's translation: the key in this context
    };

    explicit PhoneSegments(std::vector<Segment> segments, QObject* parent = nullptr)
        : QAbstractListModel(parent), m_segments(std::move(segments)) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(m_segments.size());
    }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{Key, "key"}, {Label, "label"}}; }

private:
    std::vector<Segment> m_segments;
};

}  // namespace velmora::ui
