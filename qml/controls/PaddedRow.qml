// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Layouts 1.1

// A row that fills its parent inside the panels' padding: 20 at the sides, 10 above
// and below, 20 between its items.
RowLayout {
    anchors.fill: parent
    anchors.leftMargin: 20
    anchors.rightMargin: 20
    anchors.topMargin: 10
    anchors.bottomMargin: 10
    spacing: 20
}
