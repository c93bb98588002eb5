// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Layouts 1.1
import "controls"
import "common/Constants.js" as Consts
import "common/Utils.js" as Utils

// Above the offers: how many years the loan is kept, and whether the offers are
// ranked by APR or by what they cost over those years.
Item {
    id: root

    /// Years the loan is kept; 0 for the full term (default 7).
    property int keepYears: 7
    /// Rank by the cost over keepYears instead of by APR (default false).
    property bool sortByCost: false

    readonly property var __yearItems: [
        { text: qsTr("3 years"), value: 3 },
        { text: qsTr("5 years"), value: 5 },
        { text: qsTr("7 years"), value: 7 },
        { text: qsTr("10 years"), value: 10 },
        { text: qsTr("15 years"), value: 15 },
        { text: qsTr("the full term"), value: 0 }
    ]

    /// "over 7 years" or "over the full term".
    function overText() {
        return keepYears > 0 ? qsTr("over %1 years").arg(keepYears) : qsTr("over the full term")
    }

    // The order goes under the years where the two do not fit side by side; the bar is
    // as narrow as the two lines it folds into, so that a page is never pushed wider.
    // Set once the rows have their sizes, not bound to them: reading a layout's implicit
    // size lays it out again, which a change of language (every binding anew) reports
    // as a loop.
    function __fitColumns() {
        implicitWidth = Math.max(keepRow.implicitWidth, sortRow.implicitWidth);
        layout.columns = root.width >= keepRow.implicitWidth + sortRow.implicitWidth + 2 * layout.columnSpacing ? 3 : 1;
        implicitHeight = layout.implicitHeight;
    }

    function __select(value) {
        var index = Utils.findIf(__yearItems, function (item) { return item.value === value })
        yearsCombo.currentIndex = index >= 0 ? index : 2
    }

    onKeepYearsChanged: __select(keepYears)
    onWidthChanged: Qt.callLater(__fitColumns)
    Component.onCompleted: {
        __select(keepYears);
        __fitColumns();
    }

    // The years on the left and the order on the right; where the two do not fit
    // side by side, the order goes under the years.
    GridLayout {
        id: layout

        anchors.fill: parent
        columns: 3
        columnSpacing: 8
        rowSpacing: 8
        onImplicitHeightChanged: Qt.callLater(root.__fitColumns)

        RowLayout {
            id: keepRow

            onImplicitWidthChanged: Qt.callLater(root.__fitColumns)

            spacing: 8

            TextCtl {
                text: qsTr("Keep the loan for")
            }

            ComboBox {
                id: yearsCombo

                objectName: "keepYearsCombo"
                accessibleName: qsTr("Keep the loan for")
                items: root.__yearItems
                onCurrentItemChanged: if (currentItem) root.keepYears = currentItem.value
            }
        }

        Item {
            Layout.fillWidth: true
            visible: layout.columns > 1
        }

        RowLayout {
            id: sortRow

            onImplicitWidthChanged: Qt.callLater(root.__fitColumns)

            objectName: "sortRow"
            spacing: 8

            TextCtl {
                text: qsTr("Sort by:")
            }

            Repeater {
                model: [
                    { text: qsTr("APR"), byCost: false, name: "sortByApr" },
                    { text: qsTr("Cost %1").arg(root.overText()), byCost: true, name: "sortByCost" }
                ]

                TextCtl {
                    readonly property bool chosen: root.sortByCost === modelData.byCost

                    objectName: modelData.name
                    text: (index > 0 ? "<span style=\"color:" + Consts.colorDelimiterLine + "\">|</span>&nbsp;&nbsp;" : "")
                          + modelData.text
                    textFormat: Text.StyledText
                    color: chosen ? Consts.colorAccent : Consts.colorDarkGrayText
                    font.weight: chosen ? Font.DemiBold : Font.Normal
                    font.underline: activeFocus
                    activeFocusOnTab: true

                    FocusMark {
                        anchors.margins: -3
                        radius: 2
                        visible: parent.activeFocus
                    }
                    Accessible.role: Accessible.RadioButton
                    Accessible.name: qsTr("Sort by %1").arg(modelData.text)
                    Accessible.checkable: true
                    Accessible.checked: chosen
                    Accessible.onPressAction: {
                        if (enabled)
                            root.sortByCost = modelData.byCost
                    }
                    Keys.onSpacePressed: root.sortByCost = modelData.byCost
                    Keys.onReturnPressed: root.sortByCost = modelData.byCost

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.sortByCost = modelData.byCost
                    }
                }
            }
        }
    }
}
