#pragma once

#include "library/TrialShots.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>

namespace velmora::ui {

// The newest of the camera's test shots, for the tile beside the shutter.
class NewestTrialShot : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmora::TrialShots* trial READ trial WRITE setTrial NOTIFY trialChanged)
    Q_PROPERTY(QString file READ file NOTIFY fileChanged)  // empty: no test shot yet

public:
    explicit NewestTrialShot(QObject* parent = nullptr);

    TrialShots* trial() const { return m_trial; }
    void setTrial(TrialShots* trial);
    QString file() const;

Q_SIGNALS:
    void trialChanged();
    void fileChanged();

private:
    QPointer<TrialShots> m_trial;
    QMetaObject::Connection m_connection;
};

}  // namespace velmora::ui
