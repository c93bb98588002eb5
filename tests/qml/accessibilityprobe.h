// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMetaEnum>
#include <QObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariantList>
#include <QVariantMap>
#include <QStringList>

// What assistive technology sees of a document, read through the same accessibility
// interfaces the platform bridge reads, so the document tests can check it in process.
class AccessibilityProbe : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Every object under the item, depth first: role, name, value, description, states,
    // depth and the index of its parent in the list (-1 for the item itself).
    Q_INVOKABLE QVariantList tree(QQuickItem *item) const
    {
        QVariantList result;
        collectItem(item, -1, 0, &result);
        return result;
    }

    // The whole window of the item, as the platform bridge starts its walk.
    Q_INVOKABLE QVariantList windowTree(QQuickItem *item) const
    {
        QVariantList result;
        if (!item || !item->window())
            return result;
        collect(QAccessible::queryAccessibleInterface(item->window()), -1, 0, &result);
        return result;
    }

    // Runs the named action ("Press", "Toggle", ...) of the item as a screen reader would.
    Q_INVOKABLE bool doAction(QQuickItem *item, const QString &action) const
    {
        QAccessibleInterface *iface = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
        QAccessibleActionInterface *actions = iface ? iface->actionInterface() : nullptr;
        if (!actions || !actions->actionNames().contains(action))
            return false;
        actions->doAction(action);
        return true;
    }

    // The item's table as assistive technology reads it: its size, its column titles
    // and, for each of `cells` ([row, column] pairs), the cell's name, description,
    // column header and states. Empty without a table interface.
    Q_INVOKABLE QVariantMap table(QQuickItem *item, const QVariantList &cells) const
    {
        QVariantMap result;
        QAccessibleInterface *iface = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
        QAccessibleTableInterface *table = iface ? iface->tableInterface() : nullptr;
        if (!table)
            return result;
        result[QStringLiteral("rows")] = table->rowCount();
        result[QStringLiteral("columns")] = table->columnCount();
        QStringList titles;
        for (int c = 0; c < table->columnCount(); ++c)
            titles.append(table->columnDescription(c));
        result[QStringLiteral("titles")] = titles;
        result[QStringLiteral("childCount")] = iface->childCount();
        QVariantList out;
        for (const QVariant &pair : cells) {
            const QVariantList rc = pair.toList();
            QAccessibleInterface *cell = table->cellAt(rc.value(0).toInt(), rc.value(1).toInt());
            QVariantMap node;
            if (cell) {
                QAccessibleTableCellInterface *position = cell->tableCellInterface();
                const QList<QAccessibleInterface *> headers =
                    position ? position->columnHeaderCells() : QList<QAccessibleInterface *>();
                node[QStringLiteral("name")] = cell->text(QAccessible::Name);
                node[QStringLiteral("description")] = cell->text(QAccessible::Description);
                node[QStringLiteral("header")] =
                    headers.isEmpty() ? QString() : headers.first()->text(QAccessible::Name);
                node[QStringLiteral("row")] = position ? position->rowIndex() : -1;
                node[QStringLiteral("column")] = position ? position->columnIndex() : -1;
                node[QStringLiteral("index")] = iface->indexOfChild(cell);
                node[QStringLiteral("parentIsTable")] = cell->parent() == iface;
                node[QStringLiteral("invisible")] = bool(cell->state().invisible);
                node[QStringLiteral("focused")] = bool(cell->state().focused);
                node[QStringLiteral("selected")] = bool(cell->state().selected);
            }
            out.append(node);
        }
        result[QStringLiteral("cells")] = out;
        return result;
    }

private:
    // Items without an accessible face of their own pass their children up.
    static void collectItem(QQuickItem *item, int parent, int depth, QVariantList *out)
    {
        if (!item)
            return;
        if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item)) {
            collect(iface, parent, depth, out);
            return;
        }
        const auto children = item->childItems();
        for (QQuickItem *child : children)
            collectItem(child, parent, depth, out);
    }

    static void collect(QAccessibleInterface *iface, int parent, int depth, QVariantList *out)
    {
        if (!iface || !iface->isValid() || depth > 60)
            return;
        const QAccessible::State state = iface->state();
        QVariantMap node;
        node[QStringLiteral("role")] =
            QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(iface->role()));
        node[QStringLiteral("name")] = iface->text(QAccessible::Name);
        node[QStringLiteral("value")] = iface->text(QAccessible::Value);
        node[QStringLiteral("description")] = iface->text(QAccessible::Description);
        node[QStringLiteral("invisible")] = bool(state.invisible);
        node[QStringLiteral("focusable")] = bool(state.focusable);
        node[QStringLiteral("focused")] = bool(state.focused);
        node[QStringLiteral("checked")] = bool(state.checked);
        node[QStringLiteral("selected")] = bool(state.selected);
        node[QStringLiteral("disabled")] = bool(state.disabled);
        node[QStringLiteral("expandable")] = bool(state.expandable);
        node[QStringLiteral("expanded")] = bool(state.expanded);
        node[QStringLiteral("collapsed")] = bool(state.collapsed);
        if (QAccessibleValueInterface *numbers = iface->valueInterface()) {
            node[QStringLiteral("currentValue")] = numbers->currentValue();
            node[QStringLiteral("minimumValue")] = numbers->minimumValue();
            node[QStringLiteral("maximumValue")] = numbers->maximumValue();
            node[QStringLiteral("stepSize")] = numbers->minimumStepSize();
        }
        node[QStringLiteral("actions")] =
            iface->actionInterface() ? iface->actionInterface()->actionNames() : QStringList();
        node[QStringLiteral("object")] = QVariant::fromValue(iface->object());
        node[QStringLiteral("parent")] = parent;
        node[QStringLiteral("depth")] = depth;
        const int self = out->size();
        out->append(node);
        // Hidden branches are not read out; their children are not walked either.
        if (state.invisible)
            return;
        for (int i = 0; i < iface->childCount(); ++i)
            collect(iface->child(i), self, depth + 1, out);
    }
};
