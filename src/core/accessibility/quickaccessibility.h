// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

/// Installs the accessible faces of the program's items, in place of Qt Quick's own
/// for every item that has an `Accessible` attached object. They add what Qt Quick's
/// attached properties cannot say:
///
/// - Every item reports whether it is enabled; a disabled one is not focusable. So an
///   item disabled behind an open panel is disabled for assistive technology too.
/// - An item with a `bool accessibleExpandable` property that is true is expandable;
///   its `bool accessibleExpanded` tells expanded from collapsed. Such an item offers
///   one action, Press.
/// - An item with a `model` (a QAbstractItemModel) and `accessibleColumns` is a table
///   of cells for every row of the model, on screen or not. `accessibleColumns` is a
///   list of { role, title, x, width }: the model role shown in each column, the
///   column's title and its place in the item. The item also has `rowHeight`,
///   `headerHeight`, `viewportY` and `viewportHeight`, for where rows lie and what is
///   in view; `currentRow` and `accessibleRowsFocused`, the row the keys move and
///   whether the rows have the keyboard focus; and the functions
///   `accessibleCellText(values, column)` and `accessibleRowText(values)`, which are
///   given a row's data by role name and return a cell's text and what the whole row
///   reads. The focused row's first cell takes the focus and reads the row in its
///   description.
///
/// Called once, before documents are loaded.
void installQuickAccessibility();
