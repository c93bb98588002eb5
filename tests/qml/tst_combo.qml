// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Window 2.2
import QtTest 1.0
import "qrc:/qml/controls"

// Combo boxes with their unfolding list, the month picker and its wheels.
Item {
    id: root

    width: 1024
    height: 600

    ComboBox {
        id: arrayCombo

        x: 20
        y: 200
        items: [{ text: "Show by month", mode: 1 }, { text: "Show by year", mode: 0 }, { text: "Third" }, { text: "Fourth" }]
    }

    ListModel {
        id: listItems

        ListElement { text: "$"; locale: "en-US" }
        ListElement { text: "€"; locale: "fr" }
        ListElement { text: "£"; locale: "en-GB" }
    }

    // A combo box built a little at a time, as in a page loaded while the splash plays.
    Component {
        id: comboInPage

        Item {
            property alias combo: pageCombo

            ComboBox {
                id: pageCombo

                items: [{ text: "Show by month" }, { text: "Show by year" }]
                currentIndex: 0
            }
        }
    }

    ComboBox {
        id: modelCombo

        x: 300
        y: 200
        items: listItems
        currentIndex: 0
    }

    Component {
        id: dateComboComponent

        DateSelectCombo {
            x: 600
            y: 400
            width: 200
        }
    }

    DateSelectCombo {
        id: dateCombo

        x: 600
        y: 250
        width: 200
        selectedDate: new Date(2013, 5, 15)
    }

    Spinner {
        id: spinner

        x: 850
        y: 100
        width: 100
        height: 150
        highlightHeight: 30
        model: ListModel {
            ListElement { text: "a" }
            ListElement { text: "b" }
            ListElement { text: "c" }
            ListElement { text: "d" }
        }
    }

    SignalSpy {
        id: selectedSpy

        target: spinner
        signalName: "selected"
    }

    TestCase {
        name: "Combo"
        when: windowShown

        function init() {
            // Tests in parallel share one display; the focus lives only in the active window.
            var window = root.Window.window
            window.requestActivate()
            tryVerify(function() { return window.active }, 5000)
        }

        function dropdown(combo) {
            // The combo's list moves to the top of the window when it first opens.
            var places = [root.parent, root, combo]
            for (var p = 0; p < places.length; ++p) {
                for (var i = 0; i < places[p].children.length; ++i) {
                    var child = places[p].children[i]
                    if (child.popupList !== undefined && child.model === combo.items)
                        return child
                }
            }
            fail("no drop-down list")
        }

        function settled(wheel) {
            var list = findChild(wheel, "spinnerList")
            return list.currentItem
                && Math.abs(list.currentItem.mapToItem(wheel, 0, 0).y - (wheel.height - wheel.highlightHeight) / 2) < 1
        }

        function openList(combo) {
            var popup = dropdown(combo)
            mouseClick(combo)
            verify(popup.visible)
            var box = findChild(popup, "dropdownBox")
            var view = findChild(popup, "dropdownListView")
            // Unfolded once the box is as high as its rows.
            tryVerify(function() { return Math.abs(box.height - (view.height + 4)) < 0.5 }, 5000)
            return popup
        }

        function row(popup, i) {
            var found = findChild(popup, "dropdownRow" + i)
            verify(found, "no row " + i)
            return found
        }

        function closeList(popup) {
            tryCompare(popup, "visible", false, 5000)
        }

        function test_emptyAndOutOfRange_data() {
            return [ { tag: "none", index: -1 }, { tag: "beyond", index: 4 }, { tag: "far beyond", index: 99 } ]
        }

        function test_emptyAndOutOfRange(data) {
            arrayCombo.currentIndex = data.index
            compare(arrayCombo.currentItem, null)
            compare(arrayCombo.text, "")
            compare(findChild(arrayCombo, "comboText").text, "")
        }

        function test_arrayItemsChosenByClick() {
            arrayCombo.currentIndex = -1
            compare(arrayCombo.itemCount, 4)
            var popup = openList(arrayCombo)
            mouseClick(row(popup, 1))
            closeList(popup)
            compare(arrayCombo.currentIndex, 1)
            compare(arrayCombo.currentItem.mode, 0)
            compare(arrayCombo.text, "Show by year")
            compare(findChild(arrayCombo, "comboText").text, "Show by year")
        }

        function test_listModelItemsChosenByKeys() {
            compare(modelCombo.itemCount, 3)
            compare(modelCombo.currentItem.locale, "en-US")
            modelCombo.forceActiveFocus()
            keyClick(Qt.Key_Space)
            var popup = dropdown(modelCombo)
            verify(popup.visible)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            closeList(popup)
            compare(modelCombo.currentIndex, 2)
            compare(modelCombo.currentItem.locale, "en-GB")
            compare(modelCombo.text, "£")
            verify(modelCombo.activeFocus, "the focus returns to the box")

            listItems.append({ text: "¥", locale: "ja-JP" })
            compare(modelCombo.itemCount, 4)
            listItems.remove(3)
        }

        function test_escapeKeepsTheChoice() {
            arrayCombo.currentIndex = 2
            var popup = openList(arrayCombo)
            keyClick(Qt.Key_Up)
            keyClick(Qt.Key_Escape)
            closeList(popup)
            compare(arrayCombo.currentIndex, 2)
            compare(arrayCombo.text, "Third")
        }

        function test_clickOutsideKeepsTheChoice() {
            arrayCombo.currentIndex = 0
            var popup = openList(arrayCombo)
            mouseClick(root, 5, 5)
            closeList(popup)
            compare(arrayCombo.currentIndex, 0)
        }

        function test_currentRowLiesOverTheBox_data() {
            return [
                { tag: "third row", index: 2, over: 2 },
                { tag: "first row", index: 0, over: 0 },
                { tag: "no current row", index: -1, over: 0 }
            ]
        }

        function test_currentRowLiesOverTheBox(data) {
            arrayCombo.currentIndex = data.index
            var popup = openList(arrayCombo)
            var r = row(popup, data.over)
            var rowPos = r.mapToItem(root, 0, 0)
            var boxPos = arrayCombo.mapToItem(root, 0, 0)
            // The row's text area sits where the combo box's inside is.
            compare(Math.round(rowPos.y), Math.round(boxPos.y + arrayCombo.border.width))
            compare(Math.round(rowPos.x), Math.round(boxPos.x + arrayCombo.border.width))
            compare(r.color, data.index >= 0 ? "#3a7fee" : "#00000000")
            keyClick(Qt.Key_Escape)
            closeList(popup)
        }

        function test_comboWidthFollowsTheWidestItem() {
            var popup = dropdown(arrayCombo)
            verify(arrayCombo.width >= popup.implicitWidth)
            arrayCombo.items = [{ text: "A much longer item than any other one" }, { text: "b" }]
            verify(popup.implicitWidth > 250)
            compare(arrayCombo.dropdownWidth, popup.implicitWidth)
            arrayCombo.items = [{ text: "Show by month", mode: 1 }, { text: "Show by year", mode: 0 }, { text: "Third" }, { text: "Fourth" }]
        }

        function test_comboBuiltAsynchronouslyMeasuresItsRows() {
            var loader = createTemporaryQmlObject("import QtQuick 2.2; Loader { asynchronous: true; y: 400 }", root)
            loader.sourceComponent = comboInPage
            tryCompare(loader, "status", Loader.Ready)
            var combo = loader.item.combo
            tryVerify(function() { return combo.dropdownWidth > 100 })
            var label = findChild(combo, "comboText")
            verify(label.width >= label.implicitWidth, "the text is not cut short")
            verify(label.x + label.width <= combo.width)
        }

        // A page built apart from the window and put in later (as the page slots do):
        // the first opening lies over the box like every later one.
        function test_firstOpeningOfALaterPageLiesOverTheBox() {
            var page = comboInPage.createObject(null)
            page.parent = root
            page.x = 300
            page.y = 400
            var combo = page.combo
            tryVerify(function() { return combo.dropdownWidth > 100 })
            for (var opening = 1; opening <= 2; ++opening) {
                var list = null
                var places = [root.parent, root, page]
                for (var p = 0; p < places.length && !list; ++p) {
                    for (var i = 0; i < places[p].children.length; ++i) {
                        var child = places[p].children[i]
                        if (child.popupList !== undefined && child.model === combo.items)
                            list = child
                    }
                }
                mouseClick(combo)
                tryVerify(function() { return list.visible })
                var box = findChild(list, "dropdownBox")
                var view = findChild(list, "dropdownListView")
                tryVerify(function() { return Math.abs(box.height - (view.height + 4)) < 0.5 }, 5000)
                var rowPos = row(list, 0).mapToItem(root, 0, 0)
                var boxPos = combo.mapToItem(root, 0, 0)
                compare(Math.round(rowPos.x), Math.round(boxPos.x + combo.border.width), "opening " + opening)
                compare(Math.round(rowPos.y), Math.round(boxPos.y + combo.border.width), "opening " + opening)
                keyClick(Qt.Key_Escape)
                closeList(list)
            }
            page.destroy()
        }

        // The wheels of dateCombo, built on its first drop-down; the picker is left open.
        function dateWheels() {
            mouseClick(dateCombo)
            var box = findChild(dateCombo, "datePickerBox")
            tryVerify(function() { return box.visible })
            return { box: box, months: findChild(dateCombo, "monthSpinner"), years: findChild(dateCombo, "yearSpinner") }
        }

        function closeWheels(wheels) {
            keyClick(Qt.Key_Escape)
            tryCompare(wheels.box, "visible", false)
        }

        function test_dateWheelsBuiltOnFirstDropDown() {
            var combo = createTemporaryObject(dateComboComponent, root, { selectedDate: new Date(2031, 10, 1) })
            compare(findChild(combo, "datePickerBox"), null)
            combo.selectedDate = new Date(2030, 1, 1)
            mouseClick(combo)
            var box = findChild(combo, "datePickerBox")
            tryVerify(function() { return box.visible })
            compare(findChild(combo, "monthSpinner").currentIndex, 1)
            compare(findChild(combo, "yearSpinner").currentIndex, 2030 - 1999)
            keyClick(Qt.Key_Down)
            compare(combo.text, "Mar, 2030")
            keyClick(Qt.Key_Escape)
            tryCompare(box, "visible", false)
        }

        function test_dateWheelsAndDates() {
            dateCombo.selectedDate = new Date(2013, 5, 15)
            compare(findChild(dateCombo, "comboText").text, "Jun, 2013")
            var wheels = dateWheels()
            var months = wheels.months
            var years = wheels.years
            compare(months.currentIndex, 5)
            compare(years.currentIndex, 14)
            compare(months.model.count, 12)
            // From 1999 to 30 years ahead, so that a long loan starting late can be set.
            var lastYear = new Date().getFullYear() + 30
            compare(years.model.count, lastYear - 1999 + 1)
            compare(years.model.get(years.model.count - 1).text, String(lastYear))
            dateCombo.selectedDate = new Date(lastYear, 2, 1)
            compare(years.currentIndex, lastYear - 1999)
            compare(findChild(dateCombo, "comboText").text, "Mar, " + lastYear)
            dateCombo.selectedDate = new Date(2013, 5, 15)
            compare(months.model.get(7).text, "Aug")

            closeWheels(wheels)
            mouseClick(dateCombo)
            var box = wheels.box
            verify(box.visible)
            compare(box.height, 5 * dateCombo.height)
            var boxPos = box.mapToItem(root, 0, 0)
            var comboPos = dateCombo.mapToItem(root, 0, 0)
            compare(boxPos.x, comboPos.x)
            compare(boxPos.y + box.height / 2, comboPos.y + dateCombo.height / 2, "centred on the box")
            verify(months.activeFocus)

            // Two notches down on the month wheel: August, at once.
            mouseWheel(months, months.width / 2, months.height / 2, 0, -120)
            mouseWheel(months, months.width / 2, months.height / 2, 0, -120)
            compare(months.currentIndex, 7)
            var date = dateCombo.selectedDate
            compare(date.getFullYear(), 2013)
            compare(date.getMonth(), 7)
            compare(date.getDate(), 1)
            compare(dateCombo.text, "Aug, 2013")

            // Right moves to the years; Up turns them back.
            keyClick(Qt.Key_Right)
            verify(years.activeFocus)
            keyClick(Qt.Key_Up)
            compare(dateCombo.selectedDate.getFullYear(), 2012)
            keyClick(Qt.Key_Left)
            verify(months.activeFocus)
            // Escape closes without undoing.
            keyClick(Qt.Key_Escape)
            tryCompare(box, "visible", false)
            compare(dateCombo.text, "Aug, 2012")
        }

        function test_dateFromOutside() {
            dateCombo.selectedDate = new Date(2020, 0, 31)
            var wheels = dateWheels()
            compare(wheels.months.currentIndex, 0)
            compare(wheels.years.currentIndex, 21)
            compare(dateCombo.selectedDate.getDate(), 31, "setting from outside keeps the day")
            compare(dateCombo.text, "Jan, 2020")
            closeWheels(wheels)
        }

        function test_dateOutsideTheYears() {
            var beyond = new Date().getFullYear() + 31
            dateCombo.selectedDate = new Date(beyond, 2, 1)
            compare(dateCombo.text, "Mar, " + beyond)
            var wheels = dateWheels()
            compare(wheels.years.currentIndex, beyond - 1 - 1999, "the nearest year")
            closeWheels(wheels)
            dateCombo.selectedDate = new Date(1990, 2, 1)
            compare(wheels.years.currentIndex, 0)
        }

        function test_clickOnCurrentWheelRowCloses() {
            dateCombo.selectedDate = new Date(2013, 5, 15)
            mouseClick(dateCombo)
            var box = findChild(dateCombo, "datePickerBox")
            var years = findChild(dateCombo, "yearSpinner")
            verify(settled(years), "the current year is in the band at once")
            mouseClick(years, years.width / 2, years.height / 2)
            tryCompare(box, "visible", false)
            compare(dateCombo.selectedDate.getFullYear(), 2013)
        }

        function test_spinnerWheel_data() {
            return [
                { tag: "up on the first row", start: 0, delta: 120, end: 0 },
                { tag: "down on the first row", start: 0, delta: -120, end: 1 },
                { tag: "up on the third row", start: 2, delta: 120, end: 1 },
                { tag: "down on the last row", start: 3, delta: -120, end: 3 },
                { tag: "one row for a large turn", start: 0, delta: -720, end: 1 }
            ]
        }

        function test_spinnerWheel(data) {
            spinner.currentIndex = data.start
            mouseWheel(spinner, 50, 75, 0, data.delta)
            compare(spinner.currentIndex, data.end)
        }

        function test_spinnerClicks() {
            spinner.currentIndex = 0
            selectedSpy.clear()
            tryVerify(function() { return settled(spinner) }, 5000)
            // The row below the band becomes current; a click on the current one selects.
            mouseClick(spinner, 50, 75 + 30)
            compare(spinner.currentIndex, 1)
            compare(selectedSpy.count, 0)
            tryVerify(function() { return settled(spinner) }, 5000)
            mouseClick(spinner, 50, 75)
            compare(selectedSpy.count, 1)
            spinner.forceActiveFocus()
            keyClick(Qt.Key_Down)
            compare(spinner.currentIndex, 2)
        }
    }
}
