// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Layouts 1.1
import "../common/Constants.js" as Consts

// A one-pixel separator line across (or, vertical, along) its parent. It follows
// the parent's size by binding rather than anchors, so that it can also sit in a
// layout, which fills it through Layout.fillWidth or Layout.fillHeight.
Rectangle {
    /// Direction of the line; default true (a horizontal line).
    property bool horizontal: true

    implicitWidth: horizontal ? 0 : 1
    implicitHeight: horizontal ? 1 : 0
    width: horizontal ? (parent ? parent.width : 0) : 1
    height: horizontal ? 1 : (parent ? parent.height : 0)
    color: Consts.colorDelimiterLine
    Layout.fillWidth: horizontal
    Layout.fillHeight: !horizontal
}
