// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quickaccessibility.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QHash>
#include <QJSValue>
#include <QMetaProperty>
#include <QPair>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qquickaccessibleattached_p.h>
#include <QtQuick/private/qquickitem_p.h>

namespace {

// Property names read by ItemAccessible and watched by ItemWatcher; an item lacking them reads as
// false, so it is neither expandable nor expanded.
const char *const kExpandable = "accessibleExpandable";
const char *const kExpanded = "accessibleExpanded";

// A `var` property read from C++ holds the script's value; its plain form is wanted.
QVariant plain(QVariant value)
{
    // Lists and maps kept in a QML `var` property reach C++ wrapped in a QJSValue; they are turned
    // into plain variants here so the callers' toMap and toList can read them.
    if (value.userType() == qMetaTypeId<QJSValue>())
        return value.value<QJSValue>().toVariant();
    return value;
}

// A missing property gives an invalid QVariant, which reads as 0, so a table without `rowHeight`
// or `headerHeight` puts every cell at 0 height.
qreal realProperty(const QObject *object, const char *name)
{
    return object->property(name).toReal();
}

// An item as Qt Quick presents it, with its enabled and expanded states.
class ItemAccessible : public QAccessibleQuickItem
{
public:
    using QAccessibleQuickItem::QAccessibleQuickItem;

    // Adds to Qt Quick's state: a disabled item is never focusable, and an expandable one sets
    // exactly one of expanded and collapsed.
    QAccessible::State state() const override
    {
        QAccessible::State st = QAccessibleQuickItem::state();
        const QQuickItem *it = item();
        // The item can be gone while the interface still lives; then only the base state is given.
        if (!it)
            return st;
        if (!it->isEnabled()) {
            st.disabled = true;
            st.focusable = false;
        }
        if (expandable()) {
            st.expandable = true;
            st.expanded = it->property(kExpanded).toBool();
            st.collapsed = !st.expanded;
        }
        return st;
    }

    // Opening and closing is the one thing such a header does.
    QStringList actionNames() const override
    {
        // An expandable item offers Press alone, in place of whatever actions Qt Quick would list.
        if (expandable())
            return {pressAction()};
        return QAccessibleQuickItem::actionNames();
    }

protected:
    // True only while the item exists and its `accessibleExpandable` reads true.
    bool expandable() const { return item() && item()->property(kExpandable).toBool(); }
};

class TableAccessible;

// A cell of a table: it has no item of its own, rows off screen included.
class CellAccessible
    : public QAccessibleInterface
    , public QAccessibleTableCellInterface
{
public:
    // The header flag is set by TableAccessible::cell for row -1; the table is not owned, and the
    // cell lives until the table's clearCells deletes it.
    CellAccessible(const TableAccessible *table, int row, int column, bool header)
        : m_table(table)
        , m_row(row)
        , m_column(column)
        , m_header(header)
    { }

    bool isValid() const override;
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override;
    QAccessible::Role role() const override
    {
        return m_header ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    QAccessible::State state() const override;
    // Header cells give no table cell interface, so only body cells report row and column indexes.
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableCellInterface && !m_header)
            return static_cast<QAccessibleTableCellInterface *>(this);
        return nullptr;
    }

    bool isSelected() const override;
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override;

private:
    // Not owned; the table deletes its cells in clearCells and its destructor, so this never
    // outlives it.
    const TableAccessible *m_table;
    // -1 for a column header, otherwise the model row.
    int m_row;
    int m_column;
    bool m_header;
};

// A table item: column headers, then every row's cells, row by row.
class TableAccessible
    : public ItemAccessible
    , public QAccessibleTableInterface
{
public:
    using ItemAccessible::ItemAccessible;
    // Cells are registered with QAccessible and would otherwise stay registered after their table
    // is gone.
    ~TableAccessible() override { clearCells(); }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return ItemAccessible::interface_cast(t);
    }

    // One header row plus every model row; 3 columns and 10 rows give 33 children.
    int childCount() const override { return columnCount() * (1 + rowCount()); }

    QAccessibleInterface *child(int index) const override
    {
        const int columns = columnCount();
        if (columns == 0 || index < 0 || index >= childCount())
            return nullptr;
        // Indexes below the column count fall in the header row -1; with 3 columns, index 7 is row
        // 7 / 3 - 1 = 1, column 7 % 3 = 1.
        return cell(index / columns - 1, index % columns);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Searches only the cells made so far and inverts child(): row 1, column 1 of 3 columns
        // gives (1 + 1) * 3 + 1 = 7; a cell never made gives -1.
        for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it) {
            if (QAccessible::accessibleInterface(it.value()) == child)
                return (it.key().first + 1) * columnCount() + it.key().second;
        }
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QQuickItem *it = item();
        if (!it || !it->window())
            return nullptr;
        // The screen point is taken into item coordinates, then matched to the column whose span
        // [x, x + width) holds it.
        const QPointF local = it->mapFromGlobal(QPointF(x, y));
        for (int column = 0; column < columnCount(); ++column) {
            const QVariantMap c = columnAt(column);
            if (local.x() < c.value(QStringLiteral("x")).toReal()
                || local.x()
                       >= c.value(QStringLiteral("x")).toReal() + c.value(QStringLiteral("width")).toReal())
                continue;
            const qreal top = realProperty(it, "headerHeight");
            // With headerHeight 30 and rowHeight 20, a local y of 75 is row (75 - 30) / 20 = 2;
            // anything above 30 is the header.
            const int row = local.y() < top ? -1 : int((local.y() - top) / realProperty(it, "rowHeight"));
            QAccessibleInterface *found = row < 0 ? cell(-1, column) : cellAt(row, column);
            // Rows past the model are refused by cellAt, and a cell scrolled out of view is
            // invisible, so both give no child.
            return found && !found->state().invisible ? found : nullptr;
        }
        return nullptr;
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        // Range-checked form of cell(); the header row -1 is not reachable here.
        return row >= 0 && row < rowCount() && column >= 0 && column < columnCount() ? cell(row, column)
                                                                                     : nullptr;
    }
    // At most one row is selected, the current one, so this is either 0 or the column count.
    int selectedCellCount() const override { return selectedRowCount() * columnCount(); }
    QList<QAccessibleInterface *> selectedCells() const override
    {
        QList<QAccessibleInterface *> out;
        // The loop condition keeps the list empty when the current row is out of range.
        for (int column = 0; selectedRowCount() > 0 && column < columnCount(); ++column)
            out.append(cell(currentRow(), column));
        return out;
    }
    QString columnDescription(int column) const override
    {
        return columnAt(column).value(QStringLiteral("title")).toString();
    }
    QString rowDescription(int row) const override { return rowText(row); }
    int selectedColumnCount() const override { return 0; }
    // The row the keys move counts as selected only while it lies inside the model.
    int selectedRowCount() const override { return currentRow() >= 0 && currentRow() < rowCount() ? 1 : 0; }
    int columnCount() const override { return columns().size(); }
    int rowCount() const override
    {
        const QAbstractItemModel *m = model();
        return m ? m->rowCount() : 0;
    }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override
    {
        return selectedRowCount() > 0 ? QList<int>{currentRow()} : QList<int>{};
    }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override { return selectedRowCount() > 0 && row == currentRow(); }
    // The keys choose the row; assistive technology reads it.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Cells depend on row and column counts, so every model change drops them; they are made again
    // on request.
    void modelChange(QAccessibleTableModelChangeEvent *) override { clearCells(); }

    void clearCells()
    {
        // The hash is emptied before deleting, so a later cell() call makes a fresh interface
        // instead of returning a deleted id.
        const auto ids = m_cells.values();
        m_cells.clear();
        for (QAccessible::Id id : ids)
            QAccessible::deleteAccessibleInterface(id);
    }

    // What the cells ask of the item.
    QVariantMap columnAt(int column) const
    {
        const QVariantList all = columns();
        // An out-of-range column gives an empty map, so its title is empty and its x and width
        // read as 0.
        return column >= 0 && column < all.size() ? plain(all.at(column)).toMap() : QVariantMap();
    }

    QString cellText(int row, int column) const
    {
        // The header row reads the column's title.
        if (row < 0)
            return columnDescription(column);
        QVariant text;
        // The item's QML function gets the row's values by role name and the column; if the item
        // is gone or the call fails, the text stays invalid and reads empty.
        if (item())
            QMetaObject::invokeMethod(item(), "accessibleCellText", Q_RETURN_ARG(QVariant, text),
                                      Q_ARG(QVariant, rowValues(row)), Q_ARG(QVariant, column));
        return text.toString();
    }

    QString rowText(int row) const
    {
        QVariant text;
        // Rows outside the model give an empty text without calling the item.
        if (item() && row >= 0 && row < rowCount())
            QMetaObject::invokeMethod(item(), "accessibleRowText", Q_RETURN_ARG(QVariant, text),
                                      Q_ARG(QVariant, rowValues(row)));
        return text.toString();
    }

    int currentRow() const { return item() ? item()->property("currentRow").toInt() : -1; }
    bool rowsFocused() const { return item() && item()->property("accessibleRowsFocused").toBool(); }

    // A cell's place in the item; a header's is the top of the item.
    QRectF cellRect(int row, int column) const
    {
        const QVariantMap c = columnAt(column);
        // With headerHeight 30 and rowHeight 20, the header is 0..30 and row 2 starts at 30 + 2 *
        // 20 = 70, 20 high.
        const qreal height =
            row < 0 ? realProperty(item(), "headerHeight") : realProperty(item(), "rowHeight");
        const qreal top = row < 0 ? 0 : realProperty(item(), "headerHeight") + row * height;
        return {c.value(QStringLiteral("x")).toReal(), top, c.value(QStringLiteral("width")).toReal(),
                height};
    }

    // Whether a row lies in what the view shows, under the header that stays on top.
    bool rowInView(int row) const
    {
        const QQuickItem *it = item();
        // The header is always in view while the item exists; without an item nothing is.
        if (!it || row < 0)
            return it != nullptr;
        // The visible band starts below the header: with viewportY 100, headerHeight 30 and
        // viewportHeight 200 it is 130..300, so row 2 at 70..90 is out and row 5 at 130..150 is
        // in.
        const qreal top = realProperty(it, "viewportY") + realProperty(it, "headerHeight");
        const qreal bottom = realProperty(it, "viewportY") + realProperty(it, "viewportHeight");
        const QRectF r = cellRect(row, 0);
        return r.bottom() > top && r.top() < bottom;
    }

    QAccessibleInterface *cell(int row, int column) const
    {
        const QPair<int, int> key(row, column);
        // A key not in the hash gives id 0, taken as a cell not yet made.
        if (const QAccessible::Id id = m_cells.value(key))
            return QAccessible::accessibleInterface(id);
        // Registering gives the cell an id, kept so the same interface is returned next time and
        // clearCells can delete it.
        auto *made = new CellAccessible(this, row, column, row < 0);
        m_cells.insert(key, QAccessible::registerAccessibleInterface(made));
        return made;
    }

private:
    QVariantList columns() const
    {
        // No item gives no columns, and so a column count of 0.
        return item() ? plain(item()->property("accessibleColumns")).toList() : QVariantList();
    }

    QAbstractItemModel *model() const
    {
        // Only a QAbstractItemModel counts; any other `model` value gives null and so 0 rows.
        return item()
                   ? qobject_cast<QAbstractItemModel *>(plain(item()->property("model")).value<QObject *>())
                   : nullptr;
    }

    // A map from each role name to the model's data at column 0 of the row; empty when there is no
    // model.
    QVariant rowValues(int row) const
    {
        QVariantMap values;
        const QAbstractItemModel *m = model();
        if (!m)
            return values;
        const QModelIndex index = m->index(row, 0);
        const QHash<int, QByteArray> roles = m->roleNames();
        for (auto it = roles.cbegin(); it != roles.cend(); ++it)
            values.insert(QString::fromUtf8(it.value()), m->data(index, it.key()));
        return values;
    }

    // Filled lazily from const accessors; keyed by (row, column), row -1 being the header.
    mutable QHash<QPair<int, int>, QAccessible::Id> m_cells;
};

bool CellAccessible::isValid() const
{
    // A cell whose row or column was removed becomes invalid; header cells at row -1 pass the row
    // check.
    return m_table->isValid() && m_row < m_table->rowCount() && m_column < m_table->columnCount();
}

QWindow *CellAccessible::window() const
{
    return m_table->window();
}

QAccessibleInterface *CellAccessible::parent() const
{
    // parent() must return a non-const interface, while the cell holds its table as const.
    return const_cast<TableAccessible *>(m_table);
}

QString CellAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return m_table->cellText(m_row, m_column);
    // The first cell of a row reads the whole row, each figure with its column.
    if (t == QAccessible::Description && m_column == 0 && !m_header)
        return m_table->rowText(m_row);
    return QString();
}

QRect CellAccessible::rect() const
{
    // The table's object is the item it was made for.
    const QQuickItem *it = static_cast<QQuickItem *>(m_table->object());
    if (!it || !it->window())
        return QRect();
    const QRectF local = m_table->cellRect(m_row, m_column);
    // Item-local rect mapped to screen coordinates, then widened to whole pixels.
    return QRectF(it->mapToGlobal(local.topLeft()), local.size()).toAlignedRect();
}

QAccessible::State CellAccessible::state() const
{
    QAccessible::State st;
    const QAccessible::State table = m_table->state();
    // A cell is invisible when its table is, or when its row is scrolled out from under the
    // header; offscreen follows invisible.
    st.invisible = table.invisible || !m_table->rowInView(m_row);
    st.offscreen = st.invisible;
    st.disabled = table.disabled;
    if (!m_header) {
        st.selectable = true;
        st.selected = isSelected();
        // Only a row's first cell takes focus, and only while its row is the current one and the
        // rows hold the keyboard focus.
        st.focusable = m_column == 0 && !st.disabled;
        st.focused = st.focusable && st.selected && m_table->rowsFocused();
    }
    return st;
}

bool CellAccessible::isSelected() const
{
    return m_table->isRowSelected(m_row);
}

QList<QAccessibleInterface *> CellAccessible::columnHeaderCells() const
{
    // The header cell of the same column, made on first request.
    return {m_table->cell(-1, m_column)};
}

QAccessibleInterface *CellAccessible::table() const
{
    return parent();
}

// Tells assistive technology what changes behind the items' properties.
class ItemWatcher : public QObject
{
    Q_OBJECT

public:
    // Parented to the item, so it is destroyed with it; m_item needs no guard.
    ItemWatcher(QQuickItem *item, bool table)
        : QObject(item)
        , m_item(item)
    {
        // enabledChanged is always there; the other properties are watched only when present with
        // a notify signal.
        connect(item, &QQuickItem::enabledChanged, this, &ItemWatcher::enabledChanged);
        watch(kExpanded, "expandedChanged()");
        if (table) {
            watch("model", "modelChanged()");
            // Both the current row and the rows' focus can move the focused cell, so both lead to
            // focusChanged.
            watch("currentRow", "focusChanged()");
            watch("accessibleRowsFocused", "focusChanged()");
            watch("accessibleColumns", "reset()");
            // No reset now: the face this watcher serves is still being made.
            connectModel();
        }
    }

public slots:
    void enabledChanged()
    {
        // The flags name which states changed, not their new values.
        QAccessible::State changed;
        changed.disabled = true;
        changed.focusable = true;
        tell(changed);
    }

    void expandedChanged()
    {
        QAccessible::State changed;
        changed.expanded = true;
        changed.collapsed = true;
        tell(changed);
    }

    void modelChanged()
    {
        // The old model's signals are dropped and the new model's connected before the cells are
        // cleared.
        connectModel();
        reset();
    }

    // The cells are made again when asked for.
    void reset()
    {
        if (TableAccessible *table = face())
            table->clearCells();
        // Sent even when no face has been made yet.
        QAccessibleTableModelChangeEvent event(m_item, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&event);
    }

    // The first cell of the keys' row takes the focus while the rows have it.
    void focusChanged()
    {
        TableAccessible *table = face();
        // Nothing is told while the keys are elsewhere or the current row lies outside the model.
        if (!table || !table->rowsFocused() || table->selectedRowCount() == 0)
            return;
        // The focus goes to the first cell of the current row, the one that reads the whole row.
        QAccessibleEvent event(table->cell(table->currentRow(), 0), QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }

private:
    void connectModel()
    {
        // The QPointer is null when the old model has been destroyed, so there is nothing to
        // disconnect.
        if (m_model)
            disconnect(m_model, nullptr, this, nullptr);
        m_model = qobject_cast<QAbstractItemModel *>(plain(m_item->property("model")).value<QObject *>());
        if (m_model) {
            connect(m_model, &QAbstractItemModel::modelReset, this, &ItemWatcher::reset);
            connect(m_model, &QAbstractItemModel::rowsInserted, this, &ItemWatcher::reset);
            connect(m_model, &QAbstractItemModel::rowsRemoved, this, &ItemWatcher::reset);
            connect(m_model, &QAbstractItemModel::layoutChanged, this, &ItemWatcher::reset);
            // Every kind of model change, data edits included, clears all cells and announces a
            // reset.
            connect(m_model, &QAbstractItemModel::dataChanged, this, &ItemWatcher::reset);
        }
    }

    void tell(const QAccessible::State &changed)
    {
        QAccessibleStateChangeEvent event(m_item, changed);
        QAccessible::updateAccessibility(&event);
    }

    TableAccessible *face() const
    {
        // Returns the face QAccessible holds for the item, made through the factory if needed; a
        // non-table face gives null.
        return dynamic_cast<TableAccessible *>(QAccessible::queryAccessibleInterface(m_item));
    }

    bool watch(const char *property, const char *slot)
    {
        const QMetaObject *meta = m_item->metaObject();
        // An unknown name gives index -1 and an invalid QMetaProperty, which is refused below.
        const QMetaProperty p = meta->property(meta->indexOfProperty(property));
        if (!p.isValid() || !p.hasNotifySignal())
            return false;
        // The slot is found by its signature string, so the names passed to watch must match a
        // declared slot.
        connect(m_item, p.notifySignal(), this, metaObject()->method(metaObject()->indexOfSlot(slot)));
        return true;
    }

    QQuickItem *m_item;
    QPointer<QAbstractItemModel> m_model;
};

// Known from the item's type alone: a face may be asked for while the item is
// still being built, before its role is set.
bool isTable(const QQuickItem *item)
{
    const QMetaObject *meta = item->metaObject();
    // All three must exist on the type: the columns, the model and the cell-text function.
    return meta->indexOfProperty("accessibleColumns") >= 0 && meta->indexOfProperty("model") >= 0
           && meta->indexOfMethod("accessibleCellText(QVariant,QVariant)") >= 0;
}

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    // Asked first with the object's own class, before Qt Quick's factory is asked
    // for QQuickItem; the items it would answer for are those answered here.
    Q_UNUSED(className)
    auto *item = qobject_cast<QQuickItem *>(object);
    // Items without the accessible flag fall through to the next factory.
    if (!item || !QQuickItemPrivate::get(item)->isAccessible)
        return nullptr;
    const bool table = isTable(item);
    // Every change is told from now on, by one watcher however often the face is made.
    if (!item->findChild<ItemWatcher *>(QString(), Qt::FindDirectChildrenOnly))
        new ItemWatcher(item, table);
    if (table)
        return new TableAccessible(item);
    return new ItemAccessible(item);
}

} // namespace

void installQuickAccessibility()
{
    // A second call does nothing, so the factory is installed once.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // Qt Quick installs its own factory when its module is first imported, and the
    // factory installed last is asked first: for items of no class but QQuickItem's,
    // Qt Quick's would answer before this one. So the module comes in first.
    {
        // Compiling an import of QtQuick loads the module, which installs Qt Quick's factory; the
        // engine and component are destroyed when the block ends.
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick 2.0\nItem {}", QUrl());
    }
    // Installed after Qt Quick's, so it is asked first.
    QAccessible::installFactory(factory);
}

#include "quickaccessibility.moc"
