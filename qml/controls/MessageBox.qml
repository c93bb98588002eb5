// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Controls 1.1
import "../common/Constants.js" as Consts
import "../styles"

// A confirmation box: a white band across the middle of the window with a title,
// a message, an optional "do not show again" check box and standard buttons.
Popup {
    id: root

    /// Headline; the headline line is hidden while it is empty; default "".
    property string title: ""
    /// The message, rich text allowed; default "Description".
    property string description: qsTr("Description")
    /// Ids of the buttons to show, separated by blanks; default "ok cancel".
    property string buttons: "ok cancel"
    /// Id of the button that Return triggers and that is drawn as default; default "".
    property string defaultButton: ""
    /// Text of the check box; default "Do not show this message again".
    property string doNotShowCheckText: qsTr("Do not show this message again")
    /// Whether the check box is shown; default false.
    property bool doNotShowCheckVisible: false
    /// Whether the check box is ticked; default false.
    property bool doNotShow: false
    /// Text of the "ok" button; default "Ok".
    property string okButtonText: qsTr("Ok")
    /// Text of the "cancel" button; default "Cancel".
    property string cancelButtonText: qsTr("Cancel")
    /// Plain text under the message that the user can select and copy; hidden while
    /// empty; default "".
    property string selectableText: ""

    // The band, built when the box is first opened: most boxes never are.
    property Item __band: null

    // The fixed row of buttons; `buttons` only decides which are shown.
    readonly property var __buttonIds: ["ok", "remove", "yes", "cancel", "no"]
    readonly property var __acceptingIds: ["ok", "remove", "yes"]

    signal accepted()
    signal buttonClicked(string button)

    function __isShown(id) {
        return buttons.split(" ").indexOf(id) >= 0
    }

    function __choose(id) {
        close()
        if (__acceptingIds.indexOf(id) >= 0)
            accepted()
        buttonClicked(id)
    }

    closingDuration: 400

    onPopupOpened: {
        if (!__band)
            __band = bandComponent.createObject(root)
        var buttonRepeater = __band.buttonRepeater
        for (var i = 0; i < buttonRepeater.count; ++i) {
            var button = buttonRepeater.itemAt(i)
            button.focus = false
            button.KeyNavigation.left = i > 0 ? buttonRepeater.itemAt(i - 1) : null
            button.KeyNavigation.right = i + 1 < buttonRepeater.count ? buttonRepeater.itemAt(i + 1) : null
        }
        __band.visible = true
        __band.forceActiveFocus()
    }
    onPopupClosing: {
        if (__band)
            __band.visible = false
    }

    Component {
        id: bandComponent

        FocusScope {
            id: box

            property alias buttonRepeater: buttonRepeater

            objectName: "messageBoxBand"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            height: column.height + 80
            visible: false
            Accessible.role: Accessible.Dialog
            Accessible.name: root.title !== "" ? root.title : qsTr("Message")

            Keys.onEscapePressed: root.close()
            Keys.onReturnPressed: {
                if (root.__buttonIds.indexOf(root.defaultButton) >= 0)
                    root.__choose(root.defaultButton)
            }
            Keys.onEnterPressed: {
                if (root.__buttonIds.indexOf(root.defaultButton) >= 0)
                    root.__choose(root.defaultButton)
            }

            MouseArea {
                anchors.fill: parent
            }

            Rectangle {
                anchors.fill: parent
                color: Consts.colorForeground
            }

            Column {
                id: column

                anchors.centerIn: parent
                width: 400
                spacing: 40

                HeaderText {
                    objectName: "messageBoxTitle"
                    width: parent.width
                    text: root.title
                    wrapMode: Text.Wrap
                    visible: root.title !== ""
                }

                Column {
                    width: parent.width
                    spacing: 20

                    TextCtl {
                        objectName: "messageBoxDescription"
                        width: parent.width
                        text: root.description
                        wrapMode: Text.Wrap
                    }

                    TextEdit {
                        objectName: "messageBoxSelectableText"
                        width: parent.width
                        visible: root.selectableText !== ""
                        text: root.selectableText
                        textFormat: TextEdit.PlainText
                        readOnly: true
                        selectByMouse: true
                        selectByKeyboard: true
                        activeFocusOnTab: true
                        wrapMode: TextEdit.WrapAnywhere
                        color: Consts.colorAccent
                        selectionColor: Consts.colorAccent
                        font.pixelSize: Consts.baseFontPointSize
                        font.family: Consts.fontBase ? Consts.fontBase : ""
                    }

                    CheckBox {
                        id: doNotShowCheck

                        objectName: "messageBoxDoNotShow"

                        text: root.doNotShowCheckText
                        visible: root.doNotShowCheckVisible
                        style: W8CheckBoxStyle {}
                        onCheckedChanged: root.doNotShow = checked
                    }

                    Binding {
                        target: doNotShowCheck
                        property: "checked"
                        value: root.doNotShow
                    }
                }

                Row {
                    anchors.right: parent.right
                    spacing: 10

                    Repeater {
                        id: buttonRepeater

                        model: root.__buttonIds

                        Button {
                            objectName: "messageBoxButton_" + modelData
                            text: {
                                switch (modelData) {
                                case "ok": return root.okButtonText
                                case "remove": return qsTr("Remove")
                                case "yes": return qsTr("Yes")
                                case "cancel": return root.cancelButtonText
                                default: return qsTr("No")
                                }
                            }
                            visible: root.__isShown(modelData)
                            activeFocusOnTab: true
                            style: W8DefaultButtonStyle {
                                defaultButton: modelData === root.defaultButton
                            }
                            onClicked: root.__choose(modelData)
                        }
                    }
                }
            }
        }
    }
}
