/*
 * Checks a list model that is given whole new row lists and works out the smallest signals for its
 * views. A recorder attached after the first list turns inserts, removals, updates and resets into
 * short strings, which are compared in order of arrival. Rows are matched by the key field named
 * in the constructor.
 */
#include "kit/RowsModel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStringList>
#include <QVariantMap>

using velmora::ui::RowsModel;

namespace {

QVariantMap row(const QString& id, const QString& title) {
    return {{QStringLiteral("id"), id}, {QStringLiteral("title"), title}};
}

// Titles are derived from ids, so a row kept between two lists has equal values and causes no
// update signal.
QVariantList rows(const QStringList& ids) {
    QVariantList list;
    for (const QString& id : ids) list.append(row(id, id + " title"));
    return list;
}

// Reads the first role, which the models passed here map to the id field.
QStringList ids(const RowsModel& model) {
    QStringList list;
    for (int i = 0; i < model.rowCount(); ++i) list.append(model.data(model.index(i), Qt::UserRole).toString());
    return list;
}

// What one change told a view, as "+row", "-row", "~row" and "reset".
struct Changes {
    // Create it after the initial setRows, or that fill is recorded too. Ranges are inclusive and
    // spelled out row by row, so one insert of rows 1 to 2 gives "+1", "+2". The lambdas keep this
    // pointer, so the recorder must outlive any further changes to the model.
    explicit Changes(RowsModel& model) {
        QObject::connect(&model, &RowsModel::rowsInserted, [this](const QModelIndex&, int first, int last) {
            for (int i = first; i <= last; ++i) seen.append("+" + QString::number(i));
        });
        QObject::connect(&model, &RowsModel::rowsRemoved, [this](const QModelIndex&, int first, int last) {
            for (int i = first; i <= last; ++i) seen.append("-" + QString::number(i));
        });
        QObject::connect(&model, &RowsModel::dataChanged, [this](const QModelIndex& from, const QModelIndex& to) {
            for (int i = from.row(); i <= to.row(); ++i) seen.append("~" + QString::number(i));
        });
        QObject::connect(&model, &RowsModel::modelReset, [this] { seen.append("reset"); });
    }
    QStringList seen;
};

}  // namespace

TEST(RowsModel, RolesAreTheRowsNames) {
    // A pair gives the role name and then the row's key, while a plain string serves as both.
    // Roles are numbered from Qt::UserRole in the order listed.
    RowsModel model({{"rowId", "id"}, "title"}, "id");
    model.setRows({row("a", "Lễ cưới"), QVariantMap{{QStringLiteral("id"), "b"}}});
    const QHash<int, QByteArray> names = model.roleNames();
    ASSERT_EQ(names.size(), 2);
    EXPECT_EQ(names.value(Qt::UserRole), "rowId") << "a name QML can take";
    EXPECT_EQ(model.data(model.index(1), Qt::UserRole).toString(), "b");
    EXPECT_EQ(names.value(Qt::UserRole + 1), "title");
    EXPECT_EQ(model.data(model.index(0), Qt::UserRole + 1).toString(), "Lễ cưới");
    EXPECT_FALSE(model.data(model.index(1), Qt::UserRole + 1).isValid()) << "a value the row lacks";
    EXPECT_FALSE(model.data(model.index(0), Qt::UserRole + 2).isValid()) << "a role the model lacks";
    EXPECT_FALSE(model.data(model.index(2), Qt::UserRole).isValid()) << "past the last row";
}

// Removals come before insertions and run from the back, so clearing two rows gives "-1", "-0".
// Turning a, b, c into n, a, c removes row 1 and then inserts row 0; each number is valid at the
// moment it is sent. Reordered or repeated keys fall back to a reset.
TEST(RowsModel, ANewListChangesOnlyTheRowsThatDiffer) {
    const struct {
        const char* what;
        QStringList from, to;
        QStringList changes;
    } cases[] = {
        {"the same rows", {"a", "b"}, {"a", "b"}, {}},
        {"a newest row first", {"a", "b"}, {"n", "a", "b"}, {"+0"}},
        {"rows at the end", {"a"}, {"a", "b", "c"}, {"+1", "+2"}},
        {"a row gone from the middle", {"a", "b", "c"}, {"a", "c"}, {"-1"}},
        {"one gone, one new", {"a", "b", "c"}, {"n", "a", "c"}, {"-1", "+0"}},
        {"all cleared", {"a", "b"}, {}, {"-1", "-0"}},
        {"the rows reordered", {"a", "b"}, {"b", "a"}, {"reset"}},
        {"two new rows with one key", {"a"}, {"n", "n"}, {"reset"}},
    };
    for (const auto& c : cases) {
        RowsModel model({"id", "title"}, QStringLiteral("id"));
        model.setRows(rows(c.from));
        Changes changes(model);
        QSignalSpy counted(&model, &RowsModel::countChanged);
        model.setRows(rows(c.to));
        EXPECT_EQ(ids(model), c.to) << c.what;
        EXPECT_EQ(changes.seen, c.changes) << c.what;
        // The count signal depends on the net size: one row gone and one new gives none, and two
        // removals in a single call give one.
        EXPECT_EQ(counted.size(), c.from.size() == c.to.size() ? 0 : 1) << c.what;
    }
}

// Keys and order are unchanged, so the new title is reported as a data change on row 0 and no row
// is removed. Row 1 has equal values and stays silent.
TEST(RowsModel, ARowWhoseValuesChangedIsUpdatedInPlace) {
    RowsModel model({"id", "title"}, QStringLiteral("id"));
    model.setRows({row("a", "Đang gửi"), row("b", "Đã gửi")});
    Changes changes(model);
    model.setRows({row("a", "Đã gửi"), row("b", "Đã gửi")});
    EXPECT_EQ(changes.seen, QStringList{"~0"});
    EXPECT_EQ(model.data(model.index(0), Qt::UserRole + 1).toString(), "Đã gửi");
}
