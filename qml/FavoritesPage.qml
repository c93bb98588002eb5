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

// The saved calculations: the list on the left, the details of the selected
// one on the right, with renaming by double click and removal after a question.
Item {
    id: root

    /// Favorite to select; each change makes that row current (default 0).
    property int currentFavIndex: 0

    property string __mortgageTitle: ""
    property string __loanTitle: ""
    // The list shows check boxes; 2 to 4 chosen favorites are compared.
    property bool __comparing: false
    // Indexes of the chosen favorites, in list order.
    property var __chosen: []
    // The colour of each chosen favorite (an index into the comparison's colours),
    // kept while it stays chosen, so that ticking others does not repaint it.
    property var __colorOf: ({})
    readonly property int __maxCompared: 4
    property int __savedIndex: 0
    // Room the export and remove buttons take over the right end of a details title.
    readonly property real __headerButtonsWidth: removeButton.implicitWidth + favExport.implicitWidth + 30

    signal switchToCalc()

    function __showTitle() {
        var favorite = FavoritesModel.getItem(favList.currentIndex)
        var title = favorite.title !== undefined ? String(favorite.title) : ""
        if (favorite.type === "mortgage")
            __mortgageTitle = title
        else if (favorite.type === "loan")
            __loanTitle = title
    }

    function __showCurrent() {
        if (__comparing)
            return
        var index = favList.currentIndex
        var favorite = FavoritesModel.getItem(index)
        __showTitle()
        if (favorite.type === "mortgage") {
            favMortgageCalc.loadFromMap(favorite)
            // Not built yet while the page itself is still being built: a new one starts
            // at its top anyway.
            mortgageDetails.active = true
            if (mortgageDetails.item)
                mortgageDetails.item.jumpToTop()
            detailsSelector.selectedPage = 1
        } else if (favorite.type === "loan") {
            favLoanCalc.loadFromMap(favorite)
            loanDetails.active = true
            if (loanDetails.item)
                loanDetails.item.jumpToTop()
            detailsSelector.selectedPage = 2
        } else {
            detailsSelector.selectedPage = 0
        }
        // Follow the list, so that asking for any row again, even the one asked
        // for last time, is a change that selects it.
        if (currentFavIndex !== index)
            currentFavIndex = index
    }

    function __descriptionText(price, term, payment, titleColor) {
        var locale = Consts.settings.currencyLocale
        return qsTr("%1 <span style=\"color:%4\">/</span> %2 years <span style=\"color:%4\">/</span> %3/mo")
                .arg(Tools.toLocaleCurrencyString(locale, Number(price)))
                .arg(term)
                .arg(Tools.toLocaleCurrencyString(locale, Number(payment)))
                .arg(titleColor)
    }

    // The list has no current row while comparing; the one before comes back after.
    function __setComparing(on) {
        __chosen = []
        if (on === __comparing)
            return
        if (on) {
            __savedIndex = favList.currentIndex
            __comparing = true
            favList.currentIndex = -1
            detailsSelector.selectedPage = 3
        } else {
            __comparing = false
            favList.currentIndex = Math.max(0, Math.min(__savedIndex, FavoritesModel.rowCount - 1))
            __showCurrent()
        }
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
        } else if (chosen.length < __maxCompared) {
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

    function __chosenFavorites() {
        var out = []
        for (var i = 0; i < __chosen.length; ++i)
            out.push(FavoritesModel.getItem(__chosen[i]))
        return out
    }

    onCurrentFavIndexChanged: favList.currentIndex = currentFavIndex
    // Leaving the page leaves the selection.
    onVisibleChanged: if (!visible && __comparing) __setComparing(false)
    onSwitchToCalc: GAnalytics.sendEvent("FavPage", "Switch to calc")

    MortgageCalc {
        id: favMortgageCalc
        objectName: "favMortgageCalc"
        latency: 10
    }

    LoanCalc {
        id: favLoanCalc
        objectName: "favLoanCalc"
        latency: 10
    }

    ShowEventHelper {
        onShow: GAnalytics.sendAppview2("Favorites")
    }

    // A renamed favorite's heading follows its stored title.
    Connections {
        target: FavoritesModel
        function onDataChanged() {
            root.__showTitle()
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: 40

        ColumnLayout {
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
                    enabled: root.__comparing || FavoritesModel.rowCount >= 2
                    text: root.__comparing ? qsTr("Done") : qsTr("Compare")
                    style: W8DefaultButtonStyle { defaultButton: root.__comparing }
                    onClicked: root.__setComparing(!root.__comparing)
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
                    // Return or F2 on a favorite changes it, as a double click does.
                    Keys.onReturnPressed: {
                        if (currentItem)
                            currentItem.doubleClicked()
                    }
                    Keys.onPressed: {
                        if (event.key === Qt.Key_F2 && currentItem) {
                            currentItem.doubleClicked()
                            event.accepted = true
                        }
                    }
                    onCurrentItemChanged: root.__showCurrent()

                    delegate: ListViewItem {
                        id: favRow

                        accessibleName: (model.title !== undefined ? model.title : "") + ", "
                                        + root.__descriptionText(model.price, model.term, model.payment, "black")
                                              .replace(/<[^>]*>/g, " ").replace(/\s+/g, " ").trim()

                        readonly property bool chosen: root.__chosen.indexOf(index) >= 0

                        selectable: !root.__comparing
                        Accessible.checkable: root.__comparing
                        Accessible.checked: chosen
                        onClicked: if (root.__comparing) root.__toggleChosen(index)
                        onDoubleClicked: {
                            if (root.__comparing)
                                return

                            GAnalytics.sendEvent("FavPage", "Edit favorite")
                            changeLoader.active = true
                            changeLoader.item.currentIndex = index
                            changeLoader.item.popup()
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
                                    visible: root.__comparing
                                    checked: favRow.chosen
                                    enabled: favRow.chosen || root.__chosen.length < root.__maxCompared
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

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            PageSelector {
                id: detailsSelector
                objectName: "detailsSelector"
                anchors.fill: parent

                ColumnLayout {
                    spacing: 20

                    HeaderText {
                        text: " "
                    }

                    Rectangle {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        color: Consts.colorForeground
                        radius: Consts.cornerRadius
                    }
                }

                TitledDetails {
                    title: qsTr("%1 (mortgage)").arg(root.__mortgageTitle)
                    titleName: "mortgageHeader"
                    titleMargin: root.__headerButtonsWidth
                    // Built when a favorite of its kind is first shown.
                    details: Loader {
                        id: mortgageDetails
                        active: false
                        sourceComponent: MortgageDetailsPage {
                            objectName: "mortgageDetails"
                            calc: favMortgageCalc
                        }
                    }
                }

                TitledDetails {
                    title: qsTr("%1 (loan)").arg(root.__loanTitle)
                    titleName: "loanHeader"
                    titleMargin: root.__headerButtonsWidth
                    // Built when a favorite of its kind is first shown.
                    details: Loader {
                        id: loanDetails
                        active: false
                        sourceComponent: LoanDetailsPage {
                            objectName: "loanDetails"
                            calc: favLoanCalc
                        }
                    }
                }

                ColumnLayout {
                    spacing: 20

                    HeaderText {
                        objectName: "compareHeader"
                        text: qsTr("Comparison")
                    }

                    Item {
                        Layout.fillWidth: true
                        Layout.fillHeight: true

                        CompareView {
                            id: compareView

                            objectName: "compareView"
                            anchors.fill: parent
                            visible: root.__chosen.length >= 2
                            favorites: visible ? root.__chosenFavorites() : []
                            // Undefined for a moment while the choice and the colours change one after the other.
                            columnColors: root.__chosen.map(function (index) {
                                var color = root.__colorOf[index]
                                return color === undefined ? undefined
                                                           : compareView.curveColors[color % compareView.curveColors.length]
                            })
                        }

                        Rectangle {
                            anchors.fill: parent
                            visible: root.__chosen.length < 2
                            color: Consts.colorForeground
                            radius: Consts.cornerRadius

                            HeaderText {
                                objectName: "compareHint"
                                anchors.fill: parent
                                anchors.margins: 20
                                color: Consts.colorDelimiterLine
                                wrapMode: Text.WordWrap
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                text: qsTr("Choose 2 to 4 favorites to compare")
                            }
                        }
                    }
                }
            }

            ExportButton {
                id: favExport
                objectName: "favExport"
                anchors.top: parent.top
                anchors.right: removeButton.left
                anchors.rightMargin: 10
                visible: removeButton.visible && detailsSelector.selectedPage > 0
                calc: detailsSelector.selectedPage === 1 ? favMortgageCalc : favLoanCalc
                title: detailsSelector.selectedPage === 1 ? root.__mortgageTitle : root.__loanTitle
            }

            HeaderIconButton {
                id: removeButton
                objectName: "removeButton"
                anchors.top: parent.top
                anchors.right: parent.right
                visible: favList.currentIndex >= 0 && FavoritesModel.rowCount > 0 && !root.__comparing
                Accessible.name: qsTr("Remove from favorites")
                iconSource: "qrc:/icons/btn_remove_from_fav.png"
                onClicked: {
                    removeLoader.active = true
                    removeLoader.item.popup()
                }
            }
        }
    }

    Connections {
        target: FavoritesModel
        function onRowCountChanged() { if (root.__comparing) root.__chosen = [] }
    }

    // The change panel and the removal question are built when first asked for, then kept.
    Loader {
        id: removeLoader

        active: false
        sourceComponent: MessageBox {
            objectName: "removeBox"
            title: ""
            description: qsTr("Do you want to remove this calculation from favorites?")
            buttons: "remove cancel"
            defaultButton: "cancel"
            onAccepted: {
                GAnalytics.sendEvent("FavPage", "Delete favorite")
                FavoritesModel.deleteItem(favList.currentIndex)
            }
        }
    }

    Loader {
        id: changeLoader

        active: false
        sourceComponent: ChangeFavPopup {
            objectName: "changePopup"
        }
    }
}
