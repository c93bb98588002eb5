// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import "common/Constants.js" as Consts

// A rounded summary panel that only shows its head line.
Rectangle {
    id: root

    /// Main text; default "Title".
    property alias title: __header.title
    /// Grey second line, shown only when not empty; default "".
    property alias subTitle: __header.subTitle
    /// Value at the right; default "".
    property alias rightText: __header.rightText

    width: 300
    height: __header.implicitHeight
    implicitWidth: __header.implicitWidth
    implicitHeight: __header.implicitHeight
    color: Consts.colorHeader
    radius: Consts.cornerRadius

    InfoPanelHeader {
        id: __header

        anchors.fill: parent
        collapsingEnabled: false
    }
}
