// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Controls 1.1
import "styles"

// A round icon button in the header of a page (add to favorites, remove, export):
// the icon drawn at 30 x 30; return presses it too.
Button {
    style: W8CircleButtonStyle {
        iconSize: Qt.size(30, 30)
    }
    Keys.onReturnPressed: clicked()
}
