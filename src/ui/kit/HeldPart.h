#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <initializer_list>
#include <vector>

namespace velmora::ui {

// One of the library's parts that a view's state shows, with the connections the state keeps to
// it. Holding another part drops every connection to the one before, so a state never hears a part
// it no longer shows; it reads as the part itself (null when none was given or it has gone).
template <class Part>
class HeldPart {
public:
    HeldPart() = default;
    HeldPart(const HeldPart&) = delete;
    HeldPart& operator=(const HeldPart&) = delete;
    ~HeldPart() { drop(); }

    operator Part*() const { return m_part; }
    Part* operator->() const { return m_part; }
    Part* get() const { return m_part; }

    // Holds `part` when it is another one, without connections yet; false when it is the same.
    bool hold(Part* part) {
        if (m_part == part) return false;
        drop();
        m_part = part;
        return true;
    }

    // Calls `slot` on `receiver` on each of the part's `changes`.
    template <typename Receiver, typename Slot>
    void follow(std::initializer_list<void (Part::*)()> changes, Receiver* receiver, Slot slot) {
        if (m_part)
            for (const auto signal : changes) m_connections.push_back(QObject::connect(m_part, signal, receiver, slot));
    }

    // Keeps a connection to something the part holds, dropped with the part.
    void keep(QMetaObject::Connection connection) { m_connections.push_back(std::move(connection)); }

private:
    void drop() {
        for (const auto& connection : m_connections) QObject::disconnect(connection);
        m_connections.clear();
    }

    QPointer<Part> m_part;
    std::vector<QMetaObject::Connection> m_connections;
};

}  // namespace velmora::ui
