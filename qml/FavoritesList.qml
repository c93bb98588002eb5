// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Controls 1.1
import QtQuick.Layouts 1.1
import Ondrix 1.0
import "controls"
import "styles"
import "common/Constants.js" as Consts
import "common/Utils.js" as Utils

// The list of favorites with its heading, and the choice of favorites to compare: with
// "Compare" the rows show check boxes and 2 to 4 chosen favorites are compared.
ColumnLayout {
    id: root

    /// The row selected; -1 while comparing (the one before comes back after).
    property alias currentIndex: favList.currentIndex
    /// The rows show check boxes; default false.
    readonly property bool comparing: __comparing
    /// Indexes of the chosen favorites, in list order.
    readonly property var chosen: __chosen
    /// The colour of each chosen favorite (an index into the comparison's colours), kept
    /// while it stays chosen, so that ticking others does not repaint it.
    readonly property var colorOf: __colorOf
    readonly property int maxCompared: 4

    property bool __comparing: false
    property var __chosen: []
    property var __colorOf: ({})
    property int __savedIndex: 0

    /// The selected row changed (also when comparing starts and ends).
    signal currentFavoriteChanged()
    /// Comparing started or ended, after the list has changed for it.
    signal comparingSwitched(bool on)
    /// The user asked to change the favorite at `index` (double click, Return or F2).
    signal changeRequested(int index)
    signal switchToCalc()

    /// Gives the keyboard focus to the list; false when it is empty (hidden).
    function takeFocus() {
        if (!favList.visible)
            return false
        favList.forceActiveFocus()
        return true
    }

    // The category the icon stands for, as "Home, "; "" for an icon of no category.
    function __categoryText(icon) {
        for (var i = 0; i < Consts.stdFavModel.length; ++i) {
            if (Consts.stdFavModel[i].icon === icon)
                return Consts.stdFavModel[i].title + ", "
        }
        return ""
    }

    function __descriptionText(price, term, payment, titleColor) {
        var locale = Consts.settings.currencyLocale
        return qsTr("%1 <span style=\"color:%3\">/</span> %n year(s) <span style=\"color:%3\">/</span> %2/mo", "",
                    Number(term))
                .arg(Tools.toLocaleCurrencyString(locale, Number(price)))
                .arg(Tools.toLocaleCurrencyString(locale, Number(payment)))
                .arg(titleColor)
    }

    /// Starts or ends comparing; either way nothing is chosen.
    function setComparing(on) {
        __chosen = []
        if (on === __comparing)
            return
        if (on) {
            __savedIndex = favList.currentIndex
            __comparing = true
            favList.currentIndex = -1
        } else {
            __comparing = false
            favList.currentIndex = Math.max(0, Math.min(__savedIndex, FavoritesModel.rowCount - 1))
        }
        comparingSwitched(on)
    }

    /// Forgets the chosen favorites (the list changed under them).
    function clearChosen() {
        __chosen = []
    }

    function __toggleChosen(index) {
        var chosen = __chosen.slice()
        var colors = {}
        for (var i = 0; i < chosen.length; ++i)
            colors[chosen[i]] = __colorOf[chosen[i]]
        var at = chosen.indexOf(index)
        if (at >= 0) {
            chosen.splice(at, 1)
            delete colors[index]
        } else if (chosen.length < maxCompared) {
            chosen.push(index)
            // The first colour no chosen favorite has.
            var color = 0
            while (chosen.some(function (other) { return colors[other] === color }))
                ++color
            colors[index] = color
        } else {
            if (Utils.messagePopup)
                Utils.messagePopup.showInfo(qsTr("Compare up to four"))
            return
        }
        chosen.sort(function (a, b) { return a - b })
        __colorOf = colors
        __chosen = chosen
    }

    /// The chosen favorites' stored maps, in list order.
    function chosenFavorites() {
        var out = []
        for (var i = 0; i < __chosen.length; ++i)
            out.push(FavoritesModel.getItem(__chosen[i]))
        return out
    }

    Layout.preferredWidth: 380
    Layout.minimumWidth: 380
    Layout.maximumWidth: 380
    Layout.fillHeight: true
    spacing: 20

    RowLayout {
        Layout.fillWidth: true

        HeaderText {
            Layout.fillWidth: true
            text: qsTr("Favorites")
        }

        Button {
            objectName: "compareButton"
            enabled: root.comparing || FavoritesModel.rowCount >= 2
            text: root.comparing ? qsTr("Done") : qsTr("Compare")
            style: W8DefaultButtonStyle { defaultButton: root.comparing }
            onClicked: root.setComparing(!root.comparing)
        }
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.fillHeight: true
        color: Consts.colorForeground
        radius: Consts.cornerRadius

        Column {
            objectName: "emptyState"
            anchors.centerIn: parent
            spacing: 20
            visible: FavoritesModel.rowCount === 0

            HeaderText {
                anchors.horizontalCenter: parent.horizontalCenter
                color: Consts.colorDelimiterLine
                text: qsTr("Favorites list is empty")
            }

            Button {
                objectName: "switchToCalcButton"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Switch to calculator")
                style: W8DefaultButtonStyle {}
                onClicked: root.switchToCalc()
            }
        }

        ListView {
            id: favList
            objectName: "favList"
            anchors.fill: parent
            anchors.topMargin: 10
            anchors.bottomMargin: 10
            clip: true
            visible: FavoritesModel.rowCount > 0
            boundsBehavior: Flickable.DragOverBounds
            model: FavoritesModel
            activeFocusOnTab: true
            Accessible.role: Accessible.List
            Accessible.name: qsTr("Favorites")
            // Return or F2 on a favorite changes it, as a double click does; while
            // comparing, Space or Return chooses it, as a click does.
            Keys.onReturnPressed: {
                if (currentItem)
                    root.comparing ? currentItem.clicked() : currentItem.doubleClicked()
            }
            Keys.onSpacePressed: {
                if (currentItem && root.comparing)
                    currentItem.clicked()
                else
                    event.accepted = false
            }
            Keys.onPressed: {
                if (event.key === Qt.Key_F2 && currentItem) {
                    currentItem.doubleClicked()
                    event.accepted = true
                }
            }
            onCurrentItemChanged: root.currentFavoriteChanged()
            // While comparing the list has no current row until the keys need one.
            onActiveFocusChanged: {
                if (activeFocus && currentIndex < 0 && count > 0)
                    currentIndex = 0
            }

            delegate: ListViewItem {
                id: favRow

                accessibleName: (model.title !== undefined ? model.title : "") + ", "
                                + root.__categoryText(model.icon)
                                + root.__descriptionText(model.price, model.term, model.payment, "black")
                                      .replace(/<[^>]*>/g, " ").replace(/\s+/g, " ").trim()

                readonly property bool chosen: root.chosen.indexOf(index) >= 0

                selectable: !root.comparing
                Accessible.checkable: root.comparing
                Accessible.checked: chosen
                onClicked: if (root.comparing) root.__toggleChosen(index)
                onDoubleClicked: {
                    if (root.comparing)
                        return

                    GAnalytics.sendEvent("FavPage", "Edit favorite")
                    root.changeRequested(index)
                }

                contentTemplate: Component {
                    Item {
                        implicitHeight: Math.max(favIcon.height, textBlock.implicitHeight) + 20

                        CheckMark {
                            id: favCheck
                            objectName: "favCheck"
                            anchors.left: parent.left
                            anchors.leftMargin: 20
                            anchors.verticalCenter: parent.verticalCenter
                            visible: root.comparing
                            checked: favRow.chosen
                            enabled: favRow.chosen || root.chosen.length < root.maxCompared
                            markColor: favRow.current ? "white" : Consts.colorAccent
                        }

                        ColoredIcon {
                            id: favIcon
                            anchors.left: favCheck.visible ? favCheck.right : parent.left
                            anchors.leftMargin: 20
                            anchors.verticalCenter: parent.verticalCenter
                            width: 32
                            height: 32
                            sourceSize: Qt.size(32, 32)
                            source: model.icon !== undefined ? model.icon : ""
                            color: favRow.current ? "white" : Consts.colorAccent
                        }

                        Column {
                            id: textBlock
                            anchors.left: favIcon.right
                            anchors.leftMargin: 20
                            anchors.right: parent.right
                            anchors.rightMargin: 20
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 5

                            TextCtl {
                                objectName: "favTitle"
                                width: parent.width
                                elide: Text.ElideRight
                                textFormat: Text.PlainText
                                color: favRow.current ? "white" : "black"
                                text: model.title !== undefined ? model.title : ""
                            }

                            TextCtl {
                                objectName: "favDescription"
                                width: parent.width
                                elide: Text.ElideRight
                                textFormat: Text.RichText
                                font.pixelSize: Consts.smallFontPixelSize
                                color: favRow.current ? "white" : Consts.colorDarkGrayText
                                text: root.__descriptionText(model.price, model.term, model.payment,
                                                             favRow.current ? "white" : "black")
                            }
                        }
                    }
                }
            }
        }

        ScrollBar {
            anchors.right: favList.right
            anchors.top: favList.top
            anchors.bottom: favList.bottom
            visible: favList.visible
            scrollArea: favList
        }
    }
}
