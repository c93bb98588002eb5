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
