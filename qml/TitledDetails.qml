// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Layouts 1.1
import "controls"

// A details page under a one-line title, as the favorites page shows a favorite.
ColumnLayout {
    id: root

    /// The title; elided at the right; default "".
    property alias title: __header.text
    /// Object name of the title text; default "".
    property alias titleName: __header.objectName
    /// Room kept free right of the title, for a button over it; default 0.
    property real titleMargin: 0
    /// The details page; it fills the room under the title; default null.
    property Item details: null

    spacing: 20

    Item {
        Layout.fillWidth: true
        implicitHeight: __header.implicitHeight

        HeaderText {
            id: __header

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.rightMargin: root.titleMargin
            elide: Text.ElideRight
        }
    }

    LayoutMargins {
        Layout.fillWidth: true
        Layout.fillHeight: true
        layoutItem: root.details
    }
}
