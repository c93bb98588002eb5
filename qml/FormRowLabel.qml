// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Layouts 1.1
import "controls"

// The label at the left of a form row: 90 wide, wrapped onto more lines when longer.
TextCtl {
    Layout.preferredWidth: 90
    Layout.maximumWidth: 90
    wrapMode: Text.WordWrap
}
