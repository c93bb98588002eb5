// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtTest 1.1
import Ondrix 1.0
import "qrc:/qml"
import "qrc:/qml/controls"
import "../common/TestHelpers.js" as H
import "qrc:/qml/common/Utils.js" as Utils

Item {
    id: root

    width: 800
    height: 600

    MortgageCalc {
        id: mortgage

        latency: 0
        price: 300000
        downPayment: 60000
        rate: 0.045
        term: 30
        tax: 0.012
        insurance: 1200
        startDate: new Date(2026, 0, 1)
        mode: BaseCalc.Monthly
    }

    ExportButton {
        id: exportButton

        x: 700
        y: 10
        calc: mortgage
        title: "Lake house"
    }

    LoanCalc {
        id: loan

        latency: 0
        principal: 20000
        rate: 0.06
        term: 5
        startDate: new Date(2026, 2, 1)
    }

    MessagePopup {
        id: notice
    }

    Component {
        id: favoritesComponent

        FavoritesPage {
            width: 984
            height: 560
        }
    }

    Component {
        id: buttonComponent

        ExportButton {
            x: 600
            y: 10
            calc: mortgage
            title: "Lake house"
        }
    }

    SignalSpy {
        id: exportedSpy

        target: exportButton
        signalName: "exported"
    }

    TestCase {
        name: "Export"
        when: windowShown

        readonly property var menu: findChild(exportButton, "exportMenu")
        readonly property var failure: findChild(exportButton, "exportFailure")

        // Texts of every visible item with a text below `item`, fields included.
        function texts(item, out) {
            if (item.visible === false)
                return out
            if (item.text !== undefined && item.text !== "")
                out.push(String(item.text))
            for (var i = 0; i < item.children.length; ++i)
                texts(item.children[i], out)
            return out
        }

        // The file dialog is built on the first save.
        function dialog() {
            return findChild(exportButton, "exportDialog")
        }

        function openMenu(button) {
            var menu = findChild(button || exportButton, "exportMenu")
            mouseClick(H.child(this, button || exportButton, "exportButton"))
            tryVerify(function() { return menu.visible })
            // Unfolded: the box has grown around the whole list.
            var box = findChild(menu, "dropdownBox")
            var list = findChild(menu, "dropdownListView")
            tryVerify(function() { return box.height >= list.height + 2 * box.border.width - 0.5 })
        }

        function chooseRow(index, button) {
            var menu = findChild(button || exportButton, "exportMenu")
            openMenu(button)
            mouseClick(H.child(this, menu, "dropdownRow" + index))
            tryVerify(function() { return !menu.visible })
        }

        function init() {
            exportedSpy.clear()
            tryVerify(function() { return mortgage.monthlyModel.rowCount === 360 })
        }

        function cleanup() {
            if (dialog() && dialog().visible)
                dialog().close()
            if (failure.visible)
                failure.close()
            tryVerify(function() { return !failure.visible })
            var replace = findChild(exportButton, "exportReplace")
            if (replace.visible)
                replace.close()
            tryVerify(function() { return !replace.visible })
        }

        function test_menuRows() {
            openMenu()
            compare(H.visibleTexts(H.child(this, menu, "dropdownListView")),
                    ["Save as CSV…", "Save as PDF…", "Copy table"])
            // Every row fits: nothing elided.
            for (var i = 0; i < 3; ++i) {
                var row = findChild(menu, "dropdownRow" + i)
                verify(row.implicitWidth <= row.width, "row " + i)
            }
            keyClick(Qt.Key_Escape)
            tryVerify(function() { return !menu.visible })
            compare(exportedSpy.count, 0)
        }

        // The menu opens on its first row, marked for the keys; the arrows move the
        // mark and Return acts on the row it is on.
        function test_menuByKeys() {
            openMenu()
            var list = findChild(menu, "dropdownListView")
            verify(list.activeFocus)
            var marked = function() {
                var out = []
                for (var i = 0; i < 3; ++i) {
                    if (findChild(findChild(menu, "dropdownRow" + i), "focusMark").visible)
                        out.push(i)
                }
                return out
            }
            compare(list.currentIndex, 0)
            compare(marked(), [0])
            keyClick(Qt.Key_Down)
            compare(marked(), [1])
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Up)
            compare(marked(), [1])
            keyClick(Qt.Key_Down)
            compare(marked(), [2])
            keyClick(Qt.Key_Return)
            tryVerify(function() { return !menu.visible })
            compare(exportedSpy.count, 1)
            compare(exportedSpy.signalArguments[0][0], "table")
        }

        function test_copyTable() {
            chooseRow(2)
            compare(exportedSpy.count, 1)
            compare(exportedSpy.signalArguments[0][0], "table")
            // The choice is not kept: the same row works again.
            chooseRow(2)
            compare(exportedSpy.count, 2)
        }

        function test_saveOpensDialog_data() {
            return [
                { tag: "csv", row: 0, title: "Save as CSV", suffix: ".csv" },
                { tag: "pdf", row: 1, title: "Save as PDF", suffix: ".pdf" }
            ]
        }

        function test_saveOpensDialog(data) {
            chooseRow(data.row)
            var dialog = H.child(this, exportButton, "exportDialog")
            tryVerify(function() { return dialog.visible })
            compare(dialog.title, data.title)
            compare(dialog.selectExisting, false)
            verify(String(dialog.folder).indexOf("file://") === 0)
            var month = Qt.formatDate(new Date(), "yyyy-MM")
            var name = "Lake house-" + month + data.suffix
            // Qt Quick's own dialog (no platform dialog under the test's X server)
            // shows the suggested name in its path field.
            var shown = texts(dialog.contentItem, [])
            verify(shown.some(function(t) { return t.indexOf("/" + name) > 0 }), shown.join(" | "))
            compare(exportedSpy.count, 0)
        }

        // Until the first save there is no dialog; the first one opens as any later one.
        function test_dialogBuiltOnFirstSave() {
            var button = createTemporaryObject(buttonComponent, root)
            verify(!findChild(button, "exportDialog"))
            chooseRow(1, button)
            var dialog = H.child(this, button, "exportDialog")
            tryVerify(function() { return dialog.visible })
            compare(dialog.title, "Save as PDF")
            compare(dialog.nameFilters, ["PDF documents (*.pdf)"])
            dialog.close()
            tryVerify(function() { return !dialog.visible })
            chooseRow(0, button)
            compare(findChild(button, "exportDialog"), dialog)
            tryVerify(function() { return dialog.visible })
            compare(dialog.title, "Save as CSV")
            dialog.close()
        }

        // The path field as a user types into it: one character after another, then Return.
        function test_typedPath_data() {
            return [
                // On its way the text passes through the folder's own path.
                { tag: "full path", typed: testWritableDir + "/typed.pdf", name: "typed.pdf" },
                { tag: "bare name", typed: "bare.pdf", name: "bare.pdf" },
                { tag: "bare name without suffix", typed: "plain", name: "plain.pdf" }
            ]
        }

        function test_typedPath(data) {
            Utils.messagePopup = notice
            chooseRow(1)
            var dialog = H.child(this, exportButton, "exportDialog")
            tryVerify(function() { return dialog.visible })
            dialog.folder = "file://" + testWritableDir
            var field = null
            tryVerify(function() {
                field = findField(dialog.contentItem, testWritableDir)
                return field !== null
            })
            field.text = ""
            for (var i = 1; i <= data.typed.length; ++i) {
                field.text = data.typed.substring(0, i)
                wait(0)
            }
            compare(field.text, data.typed)
            field.accepted()
            tryCompare(exportedSpy, "count", 1)
            compare(String(exportedSpy.signalArguments[0][1]), "file://" + testWritableDir + "/" + data.name)
            verify(!failure.visible)
            var folder = testWritableDir.substring(testWritableDir.lastIndexOf("/") + 1)
            tryVerify(function() { return notice.visible })
            compare(findChild(notice, "messagePopupText").text, "Saved " + data.name + " in " + folder)
            notice.close()
            Utils.messagePopup = null
        }

        function findField(item, prefix) {
            if (!item)
                return null
            if (item.text !== undefined && item.selectByMouse !== undefined
                    && String(item.text).indexOf(prefix) === 0)
                return item
            for (var i = 0; i < item.children.length; ++i) {
                var found = findField(item.children[i], prefix)
                if (found)
                    return found
            }
            return null
        }

        function test_replaceAsks() {
            var replace = findChild(exportButton, "exportReplace")
            // An existing file: nothing is written before the answer, and "No" keeps it.
            exportButton.saveChosen("csv", "file://" + testSourceDir + "/tst_export.qml")
            verify(dialog().contentItem, "Qt Quick's own file dialog")
            tryVerify(function() { return replace.visible })
            verify(findChild(replace, "messageBoxDescription").text.indexOf("tst_export.qml") >= 0)
            mouseClick(findChild(replace, "messageBoxButton_no"))
            tryVerify(function() { return !replace.visible })
            compare(exportedSpy.count, 0)
            verify(!failure.visible)
            // A new name goes straight to the save (here one that fails).
            exportButton.saveChosen("pdf", "file://" + testSourceDir + "/tst_export.qml/plan")
            verify(!replace.visible)
            tryVerify(function() { return failure.visible })
            verify(findChild(failure, "messageBoxDescription").text.indexOf("plan.pdf") >= 0)
        }

        function test_unwritableFolder_data() {
            return [
                { tag: "csv", format: "csv" },
                { tag: "pdf", format: "pdf" }
            ]
        }

        function test_unwritableFolder(data) {
            // A "folder" that is a file: no one, root included, can write into it.
            var file = "file://" + testSourceDir + "/tst_export.qml/plan." + data.format
            verify(!exportButton.saveTo(data.format, file))
            tryVerify(function() { return failure.visible })
            var description = findChild(failure, "messageBoxDescription").text
            verify(description.indexOf("plan." + data.format) >= 0, description)
            verify(description.indexOf("Not a directory") >= 0, description)
            compare(exportedSpy.count, 0)
        }
    }

    TestCase {
        name: "ExportOnFavorites"
        when: windowShown

        function cleanup() {
            while (FavoritesModel.rowCount > 0)
                FavoritesModel.deleteItem(0)
        }

        // The button exports the favorite shown, under its title.
        function test_followsSelection() {
            FavoritesModel.addCalc("Home, \"A\"", "qrc:/icons/favs/home.png", mortgage)
            FavoritesModel.addCalc("Car", "qrc:/icons/favs/car.png", loan)
            var page = createTemporaryObject(favoritesComponent, root)
            var button = findChild(page, "favExport")
            var rows = [
                { index: 0, calc: "favMortgageCalc", title: "Home, \"A\"" },
                { index: 1, calc: "favLoanCalc", title: "Car" }
            ]
            for (var i = 0; i < rows.length; ++i) {
                page.currentFavIndex = rows[i].index
                tryVerify(function() { return button.visible })
                compare(button.calc.objectName, rows[i].calc)
                compare(button.title, rows[i].title)
            }
            FavoritesModel.deleteItem(1)
            FavoritesModel.deleteItem(0)
            tryVerify(function() { return !button.visible })
        }
    }
}
