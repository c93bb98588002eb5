// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Controls 1.1
import QtQuick.Layouts 1.1
import QtTest 1.0
import "qrc:/qml/controls"
import "qrc:/qml/styles"

// List rows, the busy dots, margins, tinted icons and the two button styles, checked
// on what is drawn.
Item {
    id: root

    width: 1024
    height: 600

    ListView {
        id: list

        width: 300
        height: 200
        currentIndex: 0
        model: [{ title: "Home" }, { title: "Car" }, { title: "Boat" }]
        delegate: ListViewItem {
            objectName: "row" + index
            selectable: index !== 2
        }
    }

    ListModel {
        id: rowModel

        ListElement { title: "First" }
        ListElement { title: "Second" }
    }

    ListView {
        id: modelList

        y: 220
        width: 300
        height: 120
        currentIndex: -1
        model: rowModel
        delegate: ListViewItem {
            objectName: "modelRow" + index
        }
    }

    ProgressBar {
        id: progress

        x: 350
        dotColor: "#3a7fee"
    }

    RowLayout {
        id: marginsLayout

        x: 350
        y: 100

        LayoutMargins {
            id: margins

            Rectangle {
                id: wrapped

                anchors.leftMargin: 8
                anchors.rightMargin: 20
                anchors.topMargin: 4
                implicitWidth: 50
                implicitHeight: 30
                Layout.minimumWidth: 40
            }
        }
    }

    ColoredIcon {
        id: icon

        x: 350
        y: 200
        source: "qrc:/icons/btn_plus.png"
        color: "#3a7fee"
    }

    Row {
        x: 350
        y: 300
        spacing: 10

        Button {
            id: defaultButton

            text: "Download"
            style: W8DefaultButtonStyle {
                defaultButton: true
            }
        }

        Button {
            id: normalButton

            text: "Cancel"
            style: W8DefaultButtonStyle {}
        }

        Button {
            id: circleButton

            iconSource: "qrc:/icons/btn_plus.png"
            style: W8CircleButtonStyle {}
        }

        Button {
            id: bigIconButton

            iconSource: "qrc:/icons/btn_add_to_fav.png"
            style: W8CircleButtonStyle {
                iconSize: Qt.size(30, 30)
            }
        }
    }

    CheckBox {
        id: checkBox

        x: 350
        y: 360
        text: "Do not show this message again"
        style: W8CheckBoxStyle {}
    }

    ScrollView {
        id: scrollView

        x: 700
        y: 360
        width: 200
        height: 200
        style: W8ScrollViewStyle {}

        Rectangle {
            width: 180
            height: 1000
            color: "orange"
        }
    }

    Rectangle {
        id: elsewhere

        y: 500
        width: 10
        height: 10
        focus: true
    }

    SignalSpy {
        id: clickSpy

        signalName: "clicked"
    }

    TestCase {
        name: "Visuals"
        when: windowShown

        function textIn(item, text) {
            if (item.text === text && item.color !== undefined && item.font !== undefined)
                return item
            for (var i = 0; i < item.children.length; ++i) {
                var found = textIn(item.children[i], text)
                if (found)
                    return found
            }
            return null
        }

        // grabImage() cuts an item out at its position inside its parent, so grab the
        // root, which lies at the window's origin, and map the point.
        function pixel(item, x, y) {
            var p = item.mapToItem(root, x, y)
            return grabImage(root).pixel(Math.round(p.x), Math.round(p.y))
        }

        function test_rowsAndSelection() {
            var row0 = findChild(list, "row0")
            var row2 = findChild(list, "row2")
            compare(row0.width, 300)
            compare(row0.item.title, "Home")
            verify(row0.current)
            compare(textIn(row0, "Home").color, "#ffffff")
            compare(textIn(findChild(list, "row1"), "Car").color, "#000000")
            compare(row0.height, textIn(row0, "Home").implicitHeight + 20)

            clickSpy.target = row2
            clickSpy.clear()
            mouseClick(row2)
            compare(clickSpy.count, 1, "a row that cannot be selected still reports the click")
            compare(list.currentIndex, 0)

            var row1 = findChild(list, "row1")
            clickSpy.target = row1
            mouseClick(row1)
            compare(clickSpy.count, 2)
            compare(list.currentIndex, 1)
            verify(row1.current)
            list.currentIndex = 0
        }

        function test_listModelRows() {
            var row = findChild(modelList, "modelRow1")
            compare(row.item.title, "Second")
            compare(row.index, 1)
            mouseDoubleClickSequence(row)
            compare(modelList.currentIndex, 1)
            modelList.currentIndex = -1
        }

        function test_pressedRows() {
            var row0 = findChild(list, "row0")
            var row1 = findChild(list, "row1")
            var background0 = row0.children[1].item
            var background1 = row1.children[1].item
            mousePress(row0)
            verify(row0.pressed)
            compare(background0.color, "#3a7fee", "a pressed current row keeps the accent")
            tryCompare(background0, "scale", 0.98)
            mouseRelease(row0)
            tryCompare(background0, "scale", 1)

            mousePress(row1)
            compare(background1.color, Qt.darker("#ffffff", 1.2))
            mouseMove(row1, -50, -50)
            verify(!row1.pressed, "the pointer left the row")
            mouseRelease(row1, -50, -50)
            compare(list.currentIndex, 0)
        }

        function test_progressDotsRestart() {
            var dots = []
            for (var i = 0; i < progress.children.length; ++i) {
                if (progress.children[i].radius !== undefined)
                    dots.push(progress.children[i])
            }
            compare(dots.length, 5)
            tryVerify(function() { return dots[0].x > 0 && dots[0].visible }, 5000)
            progress.visible = false
            progress.visible = true
            // Every dot starts from the left edge again, dot 0 first.
            for (var d = 0; d < 5; ++d)
                verify(dots[d].x <= 0 || dots[d].x < dots[0].x + 1, "dot " + d)
            tryVerify(function() { return dots[0].visible }, 5000)
            verify(!dots[4].visible, "the last dot waits its 800 ms")
            compare(dots[0].color, "#3a7fee")
        }

        function test_layoutMargins() {
            compare(margins.implicitWidth, 50 + 28)
            compare(margins.implicitHeight, 34)
            compare(margins.Layout.minimumWidth, 40 + 28)
            compare(wrapped.x, 8)
            compare(wrapped.width, 50)
            compare(wrapped.y, 4)
        }

        function test_coloredIcon() {
            compare(icon.width, 30)
            compare(icon.height, 30)
            // Opaque pixels take the tint; transparent ones show what lies below.
            var image = grabImage(root)
            var tinted = 0
            for (var x = 0; x < 30; ++x) {
                if (Qt.colorEqual(image.pixel(icon.x + x, icon.y + 15), "#3a7fee"))
                    ++tinted
            }
            verify(tinted >= 10, "the plus is drawn in the tint")
            compare(image.pixel(icon.x + 1, icon.y + 1), "#ffffff")
        }

        function test_defaultButtonStyle() {
            waitForRendering(defaultButton)
            compare(defaultButton.height, 35)
            compare(pixel(defaultButton, 6, 17), "#3a7fee")
            compare(textIn(defaultButton, "Download").color, "#ffffff")
            compare(textIn(normalButton, "Cancel").color, "#000000")
            compare(pixel(normalButton, 6, 17), "#f1f1f1")

            defaultButton.forceActiveFocus()
            waitForRendering(defaultButton)
            compare(String(pixel(defaultButton, 1, 17)), String(Qt.lighter("#3a7fee")), "a light accent border with the focus")
            compare(pixel(defaultButton, 6, 17), "#3a7fee")
            normalButton.forceActiveFocus()
            waitForRendering(normalButton)
            compare(pixel(normalButton, 1, 17), "#3a7fee", "an accent border with the focus")
            compare(pixel(normalButton, 6, 17), "#f1f1f1")

            mousePress(normalButton)
            waitForRendering(normalButton)
            compare(pixel(normalButton, 6, 17), "#cfcfcf")
            mouseRelease(normalButton)
            elsewhere.forceActiveFocus()
        }

        function test_checkBoxAndScrollViewStyles() {
            var mark = findChild(checkBox, "checkMark")
            verify(mark && !mark.visible)
            var label = textIn(checkBox, "Do not show this message again")
            verify(label, "the label is a TextCtl")
            compare(label.font.pixelSize, 15)
            mouseClick(checkBox)
            verify(checkBox.checked)
            verify(mark.visible)
            mouseClick(checkBox)
            verify(!mark.visible)

            // No frame and no arrows: only a 6-pixel bar beside the content.
            waitForRendering(scrollView)
            compare(scrollView.viewport.width, 194)
            compare(scrollView.viewport.height, 200)
        }

        function test_circleButtonStyle() {
            waitForRendering(circleButton)
            compare(circleButton.width, 30)
            compare(bigIconButton.width, 30, "a large icon drawn at its icon size")
            compare(pixel(circleButton, 15, 1), "#3a7fee")
            compare(pixel(circleButton, 6, 6), "#ffffff", "transparent inside the ring")

            mousePress(circleButton)
            waitForRendering(circleButton)
            compare(pixel(circleButton, 6, 6), "#3a7fee", "filled while pressed")
            compare(pixel(circleButton, 15, 15), "#ffffff", "with a white icon")
            mouseRelease(circleButton)
        }
    }
}
