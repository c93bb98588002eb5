// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Layouts 1.1
import "controls"

// A panel's detail block: labelled amounts one under the other, a line between
// each two. Its left and right follow the parent it is moved into.
ColumnLayout {
    id: root

    /// Labels of the rows, top to bottom; one row each; default [].
    property var titles: []
    /// The amounts in the same order; extra ones are not shown; default [].
    property var values: []

    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    spacing: 0

    Repeater {
        model: root.titles

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            Delimiter {
                visible: index > 0
            }

            ValueControl {
                title: modelData
                value: index < root.values.length ? root.values[index] : 0
            }
        }
    }
}
