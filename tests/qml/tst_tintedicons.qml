// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtGraphicalEffects 1.0
import QtTest 1.0
import "qrc:/qml/controls"
import "qrc:/qml/styles"
import Ondrix 1.0

// Tinted icons are drawn from images tinted once per colour. Each case draws an icon
// that way and beside it as a live colour overlay effect of the image, the way icons
// were drawn before, over the same backdrop, and the pixels must be the same. Only an
// icon drawn between pixels (turning, or stretched) may differ by a step or two: there
// the image is interpolated after the tint rather than before.
Rectangle {
    id: root

    width: 400
    height: 200
    color: "#f1f1f1"

    // How a tinted icon was drawn before: the image hidden, an overlay effect over it.
    Component {
        id: overlayIcon

        Item {
            property alias source: image.source
            property alias sourceSize: image.sourceSize
            property alias fillMode: image.fillMode
            property alias color: overlay.color

            Image {
                id: image

                anchors.fill: parent
                visible: false
                smooth: true
            }

            ColorOverlay {
                id: overlay

                anchors.fill: parent
                source: image
            }
        }
    }

    Component {
        id: coloredIcon

        ColoredIcon {}
    }

    // The round buttons' icon: an image fitted into its box.
    Component {
        id: fittedImage

        Image {
            property url icon
            property color tint

            smooth: true
            fillMode: Image.PreserveAspectFit
            source: TintedIcons.url(icon, tint)
        }
    }

    TestCase {
        name: "TintedIcons"
        when: windowShown

        function pair(data) {
            var size = data.size !== undefined ? { width: data.size.width, height: data.size.height } : {}
            var props = { x: 20, y: 20, source: data.icon, color: data.color }
            if (data.sourceSize !== undefined)
                props.sourceSize = data.sourceSize
            var reference = createTemporaryObject(overlayIcon, root, props)
            if (data.size !== undefined) {
                reference.width = data.size.width
                reference.height = data.size.height
            } else {
                reference.width = Qt.binding(function() { return reference.children[0].implicitWidth })
                reference.height = Qt.binding(function() { return reference.children[0].implicitHeight })
            }
            var shown
            if (data.fit) {
                reference.fillMode = Image.PreserveAspectFit
                shown = createTemporaryObject(fittedImage, root,
                                              { x: 220, y: 20, icon: data.icon, tint: data.color,
                                                sourceSize: data.sourceSize,
                                                width: data.size.width, height: data.size.height })
            } else {
                props.x = 220
                shown = createTemporaryObject(coloredIcon, root, props)
                if (data.size !== undefined) {
                    shown.width = data.size.width
                    shown.height = data.size.height
                }
            }
            if (data.rotation !== undefined) {
                reference.rotation = data.rotation
                shown.rotation = data.rotation
            }
            return [reference, shown]
        }

        function test_samePixels_data() {
            return [
                { tag: "page tile, grey", icon: "qrc:/icons/tab_calc.png", color: "#cccccc" },
                { tag: "page tile, white", icon: "qrc:/icons/tab_settings.png", color: "#ffffff" },
                { tag: "accent", icon: "qrc:/icons/btn_open.png", color: "#3a7fee" },
                { tag: "turned a quarter", icon: "qrc:/icons/btn_open.png", color: "#3a7fee", rotation: -90 },
                { tag: "turned half-way", icon: "qrc:/icons/btn_open.png", color: "#3a7fee", rotation: -180 },
                { tag: "turning", icon: "qrc:/icons/btn_open.png", color: "#3a7fee", rotation: -37,
                  tolerance: 2 },
                { tag: "category, decoded at 32", icon: "qrc:/icons/favs/home.png", color: "#3a7fee",
                  sourceSize: Qt.size(32, 32), size: Qt.size(32, 32) },
                { tag: "category, decoded at 24", icon: "qrc:/icons/favs/car.png", color: "#ffffff",
                  sourceSize: Qt.size(24, 24), size: Qt.size(24, 24) },
                { tag: "stretched", icon: "qrc:/icons/combo_down.png", color: "#3a7fee", size: Qt.size(30, 19),
                  tolerance: 1 },
                { tag: "half-transparent tint", icon: "qrc:/icons/tab_rates.png", color: "#803a7fee" },
                { tag: "no tint", icon: "qrc:/icons/splash_1x.png", color: "transparent",
                  sourceSize: Qt.size(124, 60) },
                { tag: "lighter accent (hovered button)", icon: "qrc:/icons/btn_plus.png",
                  color: Qt.lighter("#3a7fee", 1.2) },
                { tag: "round button, fitted", icon: "qrc:/icons/btn_add_to_fav.png", color: "#3a7fee",
                  fit: true, sourceSize: Qt.size(30, 30), size: Qt.size(30, 30) },
                { tag: "round button, scaled to 36", icon: "qrc:/icons/btn_arrow_left.png", color: "#ffffff",
                  fit: true, sourceSize: Qt.size(36, 36), size: Qt.size(36, 36) },
            ]
        }

        function test_samePixels(data) {
            var items = pair(data)
            var reference = items[0]
            var shown = items[1]
            tryVerify(function() { return reference.children[0].status === Image.Ready
                                          && (data.fit ? shown.status : shown.children[0].status) === Image.Ready })
            compare(shown.width, reference.width)
            compare(shown.height, reference.height)
            verify(shown.width > 0 && shown.height > 0)
            wait(50)
            // The whole area around both, so that turned icons are compared whole.
            var before = grabImage(root)
            var tolerance = (data.tolerance || 0) / 255
            var worst = 0
            var differing = 0
            var inked = 0
            for (var y = 0; y < 180; ++y) {
                for (var x = 0; x < 200; ++x) {
                    var a = before.pixel(x, y)
                    var b = before.pixel(x + 200, y)
                    var d = Math.max(Math.abs(a.r - b.r), Math.abs(a.g - b.g), Math.abs(a.b - b.b))
                    if (d > tolerance + 1e-6)
                        ++differing
                    worst = Math.max(worst, d)
                    if (String(a) !== String(root.color))
                        ++inked
                }
            }
            verify(inked > 20, "the reference drew the icon")
            compare(differing, 0, "pixels differ by up to " + Math.round(worst * 255))
        }

        function test_unknownIconsDrawNothing_data() {
            return [
                { tag: "a host's address", icon: "http://127.0.0.1:9/x.png" },
                { tag: "no such resource", icon: "qrc:/icons/none.png" },
            ]
        }

        function test_unknownIconsDrawNothing(data) {
            ignoreWarning(new RegExp("<6d3b9e2[01]> Tinted icon not"))
            ignoreWarning(new RegExp("Failed to get image from provider"))
            var icon = createTemporaryObject(coloredIcon, root, { source: data.icon, color: "#3a7fee" })
            tryVerify(function() { return icon.children[0].status === Image.Error })
            compare(icon.width, 0)
        }
    }
}
