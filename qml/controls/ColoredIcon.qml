// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import Ondrix 1.0

// An icon drawn in one colour: every opaque pixel of the image takes `color`. The
// tinted image is drawn once per icon, size and colour and shared by all alike.
Item {
    id: root

    /// Image URL; default empty.
    property url source: ""
    /// Size the image is decoded at; default the file's own size.
    property alias sourceSize: image.sourceSize
    /// The tint; default transparent.
    property color color: "transparent"

    implicitWidth: image.implicitWidth
    implicitHeight: image.implicitHeight
    width: implicitWidth
    height: implicitHeight

    Image {
        id: image

        anchors.fill: parent
        smooth: true
        source: TintedIcons.url(root.source, root.color)
    }
}
