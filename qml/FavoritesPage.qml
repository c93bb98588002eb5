// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Controls 1.1
import QtQuick.Layouts 1.1
import Ondrix 1.0
import "controls"
import "styles"
import "common/Constants.js" as Consts
import "common/Kinds.js" as Kinds

// The saved calculations: the list on the left, the details of the selected
// one on the right, with renaming by double click and removal after a question.
Item {
    id: root

    /// Favorite to select; each change makes that row current (default 0).
    property int currentFavIndex: 0

    // One calculation and one details page a kind, in the order of Kinds.list; the
    // details pages come after the empty one in that order, the comparison last.
    readonly property var __calcs: [favMortgageCalc, favLoanCalc, favRefinanceCalc, favAffordCalc]
    readonly property var __details: [mortgageDetails, loanDetails, refinanceDetails, affordDetails]
    readonly property int __comparePage: Kinds.list.length + 1
    // The kind on show (the first while none is), for the export button.
    readonly property int __kindShown: Math.max(0, Math.min(detailsSelector.selectedPage - 1, __calcs.length - 1))
    // The stored title of the favorite last shown of each kind.
    property var __titles: []
    // Room the export and remove buttons take over the right end of a details title.
    readonly property real __headerButtonsWidth: removeButton.implicitWidth + favExport.implicitWidth + 30
    property bool __focusPending: false

    signal switchToCalc()

    /// Gives the keyboard focus to the list of favorites, or to the page when it is empty;
    /// a page still appearing takes it once it shows.
    function focusList() {
        __focusPending = !visible
        if (!__focusPending)
            __focusList()
    }

    function __focusList() {
        if (!favoritesList.takeFocus())
            root.forceActiveFocus()
    }

    function __titleOf(calc) {
        var title = __titles[__calcs.indexOf(calc)]
        return title !== undefined ? title : ""
    }

    function __showTitle() {
        var favorite = FavoritesModel.getItem(favoritesList.currentIndex)
        var kind = Kinds.indexOf(favorite.type)
        if (kind < 0)
            return
        var titles = __titles.slice()
        titles[kind] = favorite.title !== undefined ? String(favorite.title) : ""
        __titles = titles
    }

    function __showCurrent() {
        if (favoritesList.comparing)
            return
        var index = favoritesList.currentIndex
        var favorite = FavoritesModel.getItem(index)
        __showTitle()
        var kind = Kinds.indexOf(favorite.type)
        if (kind >= 0) {
            __calcs[kind].loadFromMap(favorite)
            // Not built yet while the page itself is still being built: a new one starts
            // at its top anyway.
            var details = __details[kind]
            details.active = true
            if (details.item)
                details.item.jumpToTop()
            detailsSelector.selectedPage = kind + 1
        } else {
            detailsSelector.selectedPage = 0
        }
        // Follow the list, so that asking for any row again, even the one asked
        // for last time, is a change that selects it.
        if (currentFavIndex !== index)
            currentFavIndex = index
    }

    onCurrentFavIndexChanged: favoritesList.currentIndex = currentFavIndex
    onVisibleChanged: {
        // Leaving the page leaves the selection.
        if (!visible && favoritesList.comparing)
            favoritesList.setComparing(false)
        if (visible && __focusPending) {
            __focusPending = false
            __focusList()
        }
    }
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

    RefinanceCalc {
        id: favRefinanceCalc
        objectName: "favRefinanceCalc"
        latency: 10
    }

    AffordabilityCalc {
        id: favAffordCalc
        objectName: "favAffordCalc"
        latency: 10
    }

    ShowEventHelper {
        onShow: GAnalytics.sendAppview2("Favorites")
    }

    // A renamed favorite's heading follows its stored title; a list that grows or
    // shrinks while comparing loses the favorites chosen.
    Connections {
        target: FavoritesModel
        function onDataChanged() {
            root.__showTitle()
        }
        function onRowCountChanged() {
            if (favoritesList.comparing)
                favoritesList.clearChosen()
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: 40

        FavoritesList {
            id: favoritesList
            objectName: "favoritesList"
            onCurrentFavoriteChanged: root.__showCurrent()
            onComparingSwitched: {
                if (on)
                    detailsSelector.selectedPage = root.__comparePage
                else
                    root.__showCurrent()
            }
            onChangeRequested: {
                changeLoader.active = true
                changeLoader.item.currentIndex = index
                changeLoader.item.popup()
            }
            onSwitchToCalc: root.switchToCalc()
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
                    title: qsTr("%1 (mortgage)").arg(root.__titleOf(favMortgageCalc))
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
                    title: qsTr("%1 (loan)").arg(root.__titleOf(favLoanCalc))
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

                TitledDetails {
                    title: qsTr("%1 (refinance)").arg(root.__titleOf(favRefinanceCalc))
                    titleName: "refinanceHeader"
                    titleMargin: root.__headerButtonsWidth
                    // Built when a favorite of its kind is first shown.
                    details: Loader {
                        id: refinanceDetails
                        active: false
                        sourceComponent: RefinanceDetailsPage {
                            objectName: "refinanceDetails"
                            calc: favRefinanceCalc
                        }
                    }
                }

                TitledDetails {
                    title: qsTr("%1 (affordability)").arg(root.__titleOf(favAffordCalc))
                    titleName: "affordHeader"
                    titleMargin: root.__headerButtonsWidth
                    // Built when a favorite of its kind is first shown.
                    details: Loader {
                        id: affordDetails
                        active: false
                        sourceComponent: AffordDetailsPage {
                            objectName: "affordDetails"
                            calc: favAffordCalc
                            canUsePrice: false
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
                            visible: favoritesList.chosen.length >= 2
                            favorites: visible ? favoritesList.chosenFavorites() : []
                            // Undefined for a moment while the choice and the colours change one after the other.
                            columnColors: favoritesList.chosen.map(function (index) {
                                var color = favoritesList.colorOf[index]
                                return color === undefined ? undefined
                                                           : compareView.curveColors[color % compareView.curveColors.length]
                            })
                        }

                        Rectangle {
                            anchors.fill: parent
                            visible: favoritesList.chosen.length < 2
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
                calc: root.__calcs[root.__kindShown]
                title: root.__titleOf(calc)
            }

            HeaderIconButton {
                id: removeButton
                objectName: "removeButton"
                anchors.top: parent.top
                anchors.right: parent.right
                visible: favoritesList.currentIndex >= 0 && FavoritesModel.rowCount > 0 && !favoritesList.comparing
                Accessible.name: qsTr("Remove from favorites")
                iconSource: "qrc:/icons/btn_remove_from_fav.png"
                onClicked: {
                    removeLoader.active = true
                    removeLoader.item.popup()
                }
            }
        }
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
                FavoritesModel.deleteItem(favoritesList.currentIndex)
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
