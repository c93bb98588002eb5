// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Layouts 1.1
import "controls"

// A marked-up column of an offer row: takes its share of the row's width, never
// less than its text, centred on the row.
TextCtl {
    Layout.fillWidth: true
    Layout.preferredWidth: 80
    Layout.minimumWidth: implicitWidth
    Layout.alignment: Qt.AlignVCenter
    textFormat: Text.RichText
}
