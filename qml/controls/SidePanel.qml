// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Controls 1.1
import QtQuick.Layouts 1.1
import "../common/Constants.js" as Consts
import "../styles"

// A full-height panel that slides in from the right edge of the window with a
// back arrow, a title and a form.
Popup {
    id: root

    /// Headline next to the back arrow; default "".
    property string title: ""
    /// The form shown in the panel; default null.
    property Item content: null

    signal enterPressed()

    // The content's implicit width, taken when it is set and on every opening. A live
    // binding would feed back: content that fills the panel (a Column of full-width
    // rows) reports the panel's width as its implicit width.
    property real __contentWidth: 0

    closingDuration: 600

    onContentChanged: {
        if (!content)
            return
        content.parent = contentHolder
        content.anchors.fill = contentHolder
        __contentWidth = content.implicitWidth
    }

    onPopupOpened: {
        closeAnimation.stop()
        panel.forceActiveFocus()
        __contentWidth = content ? content.implicitWidth : 0
        contentHolder.shift = __contentWidth
        openAnimation.restart()
    }
    onPopupClosing: {
        openAnimation.stop()
        panel.focus = false
        closeAnimation.restart()
    }

    FocusScope {
        id: panel

        objectName: "sidePanel"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.rightMargin: -width
        width: Math.max(column.implicitWidth + 80, 300)
        Accessible.role: Accessible.Dialog
        Accessible.name: root.title

        Keys.onEscapePressed: root.close()
        Keys.onReturnPressed: root.enterPressed()
        Keys.onEnterPressed: root.enterPressed()

        MouseArea {
            anchors.fill: parent
        }

        Rectangle {
            anchors.fill: parent
            color: Consts.colorForeground
        }

        ColumnLayout {
            id: column

            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.topMargin: 40
            anchors.leftMargin: 40
            anchors.rightMargin: 40
            spacing: 40

            RowLayout {
                spacing: 20

                Button {
                    objectName: "sidePanelBack"
                    Layout.preferredWidth: 36
                    Layout.preferredHeight: 36
                    iconSource: "qrc:/icons/btn_arrow_left.png"
                    Accessible.name: qsTr("Back")
                    style: W8CircleButtonStyle {
                        scaleToButton: true
                    }
                    onClicked: root.close()
                }

                HeaderText {
                    Layout.fillWidth: true
                    text: root.title
                    elide: Text.ElideRight
                }
            }

            Item {
                id: contentHolder

                // How far the content still lies beside its place while it slides in.
                property real shift: 0

                Layout.fillWidth: true
                Layout.minimumWidth: root.__contentWidth
                implicitHeight: root.content ? root.content.implicitHeight : 0
                Layout.preferredHeight: implicitHeight

                onShiftChanged: {
                    if (root.content) {
                        root.content.anchors.leftMargin = shift
                        root.content.anchors.rightMargin = -shift
                    }
                }
            }
        }
    }

    ParallelAnimation {
        id: openAnimation

        NumberAnimation {
            target: panel
            property: "anchors.rightMargin"
            from: -panel.width
            to: 0
            duration: 500
            easing.type: Easing.OutCubic
        }
        NumberAnimation {
            target: column
            property: "anchors.leftMargin"
            from: panel.width
            to: 40
            duration: 600
            easing.type: Easing.OutCubic
        }
        NumberAnimation {
            target: column
            property: "anchors.rightMargin"
            from: -panel.width
            to: 40
            duration: 600
            easing.type: Easing.OutCubic
        }
        SequentialAnimation {
            PauseAnimation {
                duration: 50
            }
            NumberAnimation {
                target: contentHolder
                property: "shift"
                to: 0
                duration: 600
                easing.type: Easing.OutCubic
            }
        }
    }

    ParallelAnimation {
        id: closeAnimation

        NumberAnimation {
            target: panel
            property: "anchors.rightMargin"
            to: -panel.width
            duration: 500
            easing.type: Easing.OutCubic
        }
        NumberAnimation {
            target: column
            property: "anchors.leftMargin"
            to: panel.width
            duration: 600
            easing.type: Easing.OutCubic
        }
    }
}
