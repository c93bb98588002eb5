import QtQuick 2.2
import QtQuick.Controls 1.1
import QtQuick.Layouts 1.1
import Ondrix 1.0
import "controls"
import "styles"
import "common/Constants.js" as Consts

// The saved calculations: the list on the left, the details of the selected
// one on the right, with renaming by double click and removal after a question.
Item {
    id: root

    /// Favorite to select; each change makes that row current (default 0).
    property int currentFavIndex: 0

    property string __mortgageTitle: ""
    property string __loanTitle: ""

    signal switchToCalc()

    function __showCurrent() {
        var index = favList.currentIndex
        var favorite = FavoritesModel.getItem(index)
        var title = favorite.title !== undefined ? String(favorite.title) : ""
        if (favorite.type === "mortgage") {
            favMortgageCalc.loadFromMap(favorite)
            __mortgageTitle = title
            detailsSelector.selectedPage = 1
        } else if (favorite.type === "loan") {
            favLoanCalc.loadFromMap(favorite)
            __loanTitle = title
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

    onCurrentFavIndexChanged: favList.currentIndex = currentFavIndex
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

    RowLayout {
        anchors.fill: parent
        spacing: 40

        ColumnLayout {
            Layout.preferredWidth: 380
            Layout.minimumWidth: 380
            Layout.maximumWidth: 380
            Layout.fillHeight: true
            spacing: 20

            HeaderText {
                text: qsTr("Favorites")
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
                    onCurrentItemChanged: root.__showCurrent()

                    delegate: ListViewItem {
                        id: favRow

                        onDoubleClicked: {
                            GAnalytics.sendEvent("FavPage", "Edit favorite")
                            changePopup.currentIndex = index
                            changePopup.popup()
                        }

                        contentTemplate: Component {
                            Item {
                                implicitHeight: Math.max(favIcon.height, textBlock.implicitHeight) + 20

                                ColoredIcon {
                                    id: favIcon
                                    anchors.left: parent.left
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
                    titleMargin: removeButton.implicitWidth + 20
                    details: MortgageDetailsPage { calc: favMortgageCalc }
                }

                TitledDetails {
                    title: qsTr("%1 (loan)").arg(root.__loanTitle)
                    titleName: "loanHeader"
                    titleMargin: removeButton.implicitWidth + 20
                    details: LoanDetailsPage { calc: favLoanCalc }
                }
            }

            Button {
                id: removeButton
                objectName: "removeButton"
                anchors.top: parent.top
                anchors.right: parent.right
                activeFocusOnTab: false
                visible: favList.currentIndex >= 0 && FavoritesModel.rowCount > 0
                iconSource: "qrc:/icons/btn_remove_from_fav.png"
                style: W8CircleButtonStyle {
                    iconSize: Qt.size(30, 30)
                }
                onClicked: removeBox.popup()
            }
        }
    }

    MessageBox {
        id: removeBox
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

    ChangeFavPopup {
        id: changePopup
        objectName: "changePopup"
    }
}
