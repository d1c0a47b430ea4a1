#pragma once

#include <QAbstractItemModel>
#include <QObject>
#include <QSignalSpy>

#include <memory>
#include <vector>

namespace velmora::test {

// Every signal by which view states make their views read again: their `changed`, and any change
// of a list model they own (a reset, rows in or out, a row's data).
class StateWakes {
public:
    explicit StateWakes(const std::vector<QObject*>& states) {
        for (QObject* state : states) {
            m_spies.push_back(std::make_unique<QSignalSpy>(state, SIGNAL(changed())));
            for (QAbstractItemModel* rows : state->findChildren<QAbstractItemModel*>())
                for (const char* signal : {SIGNAL(modelReset()), SIGNAL(rowsInserted(QModelIndex, int, int)),
                                           SIGNAL(rowsRemoved(QModelIndex, int, int)),
                                           SIGNAL(dataChanged(QModelIndex, QModelIndex, QList<int>))})
                    m_spies.push_back(std::make_unique<QSignalSpy>(rows, signal));
        }
    }
    // The signals heard since the last call.
    int count() {
        int total = 0;
        for (auto& spy : m_spies) total += int(spy->count());
        for (auto& spy : m_spies) spy->clear();
        return total;
    }

private:
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
};

}  // namespace velmora::test
