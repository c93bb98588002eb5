// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtTest 1.0
import Qt.labs.settings 1.0
import "qrc:/qml/common/Constants.js" as Consts
import "qrc:/qml/common/Utils.js" as Utils

Item {
    id: root

    width: 200
    height: 200

    Item {
        id: grandParent

        Item {
            id: parentItem

            Item {
                id: child

                property bool shown: Utils.isItemVisibleToUser(child)
            }
        }
    }

    QtObject {
        id: element

        property string title: "Car"
        property int count: 3
        property var _hidden: 1
    }

    Component {
        id: storeReader

        Settings {
            property string currencyLocale: "unset"
            property bool leftHandled: false

            category: "main"
        }
    }

    TestCase {
        name: "Utils"
        when: windowShown

        function init() {
            grandParent.visible = true;
            parentItem.visible = true;
            child.visible = true;
        }

        function test_findIf_data() {
            return [
                { tag: "empty", arr: [], value: 1, index: -1 },
                { tag: "none", arr: [1, 2, 3], value: 7, index: -1 },
                { tag: "first of several", arr: [5, 1, 5, 5], value: 5, index: 0 },
                { tag: "middle", arr: [4, 1, 2, 1], value: 1, index: 1 },
                { tag: "last", arr: [4, 1, 2, 9], value: 9, index: 3 }
            ];
        }

        function test_findIf(data) {
            var seen = [];
            var index = Utils.findIf(data.arr, function (e) { seen.push(e); return e === data.value; });
            compare(index, data.index);
            // The scan starts at 0 and stops at the first match.
            compare(seen.length, index < 0 ? data.arr.length : index + 1);
        }

        function test_findIf_objects() {
            var items = [{ locale: "en-US" }, { locale: "fr" }, { locale: "ru-RU" }];
            compare(Utils.findIf(items, function (e) { return e.locale === "fr"; }), 1);
        }

        function test_strIsEmpty_data() {
            return [
                { tag: "null", s: null, empty: true },
                { tag: "undefined", s: undefined, empty: true },
                { tag: "empty text", s: "", empty: true },
                { tag: "blank", s: " ", empty: false },
                { tag: "text", s: "http://x", empty: false },
                { tag: "empty array", s: [], empty: true }
            ];
        }

        function test_strIsEmpty(data) {
            compare(Utils.strIsEmpty(data.s), data.empty);
        }

        function test_isItemVisibleToUser_data() {
            return [
                { tag: "all visible", hide: null, visible: true },
                { tag: "grandparent hidden", hide: "grandParent", visible: false },
                { tag: "parent hidden", hide: "parentItem", visible: false },
                { tag: "item hidden", hide: "child", visible: false }
            ];
        }

        function test_isItemVisibleToUser(data) {
            var items = { grandParent: grandParent, parentItem: parentItem, child: child };
            if (data.hide)
                items[data.hide].visible = false;
            compare(Utils.isItemVisibleToUser(child), data.visible);
            compare(child.shown, data.visible, "a binding follows the chain");
        }

        function test_isItemVisibleToUser_null() {
            compare(Utils.isItemVisibleToUser(null), true);
        }

        function test_isItemVisibleToUser_reparent() {
            var hidden = Qt.createQmlObject("import QtQuick 2.2; Item { visible: false }", root);
            compare(child.shown, true);
            grandParent.parent = hidden;
            compare(child.shown, false, "moving an ancestor under a hidden item re-evaluates");
            grandParent.parent = root;
            compare(child.shown, true);
            hidden.destroy();
        }

        function test_percentToStr_data() {
            return [
                { tag: "integer", val: 5, text: "5.000%" },
                { tag: "text", val: "3.25", text: "3.250%" },
                { tag: "one decimal", val: 4.5, text: "4.500%" },
                { tag: "rounded", val: 0.12345, text: "0.123%" },
                { tag: "zero", val: 0, text: "0.000%" },
                { tag: "grouped", val: 1234.5, text: "1,234.500%" }
            ];
        }

        function test_percentToStr(data) {
            compare(Utils.percentToStr(data.val), data.text);
        }

        function test_monthToStr_data() {
            return [
                { tag: "March", date: new Date(2024, 2, 15), text: "Mar, 2024" },
                { tag: "first day", date: new Date(2030, 0, 1), text: "Jan, 2030" },
                { tag: "last day", date: new Date(1999, 11, 31), text: "Dec, 1999" }
            ];
        }

        function test_monthToStr(data) {
            compare(Utils.monthToStr(data.date), data.text);
        }

        function test_isQtObjectUserProp_data() {
            return [
                { tag: "own", name: "title", user: true },
                { tag: "underscore", name: "_hidden", user: false },
                { tag: "private", name: "__impl", user: false },
                { tag: "objectName", name: "objectName", user: false },
                { tag: "destroyed", name: "destroyed", user: false },
                { tag: "objectNameChanged", name: "objectNameChanged", user: false },
                { tag: "deleteLater", name: "deleteLater", user: false }
            ];
        }

        function test_isQtObjectUserProp(data) {
            compare(Utils.isQtObjectUserProp(data.name), data.user);
        }

        function test_listElemToJSObject() {
            var copy = Utils.listElemToJSObject(element);
            compare(copy.title, "Car");
            compare(copy.count, 3);
            verify(!copy.hasOwnProperty("_hidden"));
            verify(!copy.hasOwnProperty("objectName"));
            element.title = "Boat";
            compare(copy.title, "Car", "a copy, not a view");
            element.title = "Car";
        }

        function test_messagePopupStartsNull() {
            compare(Utils.messagePopup, null);
        }
    }

    TestCase {
        name: "Consts"
        when: windowShown

        function test_colours() {
            compare(Consts.colorAccent, "#3a7fee");
            compare(Consts.colorBackground, "#dfdfdf");
            compare(Consts.cornerRadius, 10);
            compare(Consts.baseFontPointSize, 15);
            compare(Consts.favIconPath, "qrc:/icons/favs/");
        }

        function test_stdFavModel() {
            var expected = [["Home", "home.png"], ["Airplane", "airplane.png"], ["Car", "car.png"],
                            ["Credit Card", "creditcard.png"], ["Education", "edu.png"],
                            ["Motorcycle", "moto.png"], ["Other", "misc.png"], ["Yacht", "boat.png"]];
            compare(Consts.stdFavModel.length, expected.length);
            for (var i = 0; i < expected.length; ++i) {
                compare(Consts.stdFavModel[i].title, expected[i][0]);
                compare(Consts.stdFavModel[i].icon, "qrc:/icons/favs/" + expected[i][1]);
            }
        }

        function test_favIconsExist() {
            var names = Consts.stdFavModel.map(function (r) { return r.icon.substring(Consts.favIconPath.length); }).concat(["case.png"]);
            for (var i = 0; i < names.length; ++i) {
                var image = Qt.createQmlObject("import QtQuick 2.2; Image {}", root);
                image.source = Consts.favIconPath + names[i];
                compare(image.status, Image.Ready, names[i]);
                compare(image.sourceSize.width, 36);
                compare(image.sourceSize.height, 36);
                image.destroy();
            }
        }

        function test_settingsDefaults() {
            verify(Consts.settings !== null);
            compare(Consts.settings.category, "main");
            compare(Consts.settings.currencyLocale, "en-US");
            compare(Consts.settings.leftHandled, false);
            compare(Consts.fontBase, null);
            compare(Consts.applicationUpdateUrl, null);
        }

        function test_settingsStoredInGroupMain() {
            Consts.settings.currencyLocale = "fr";
            Consts.settings.leftHandled = true;
            // The element writes 500 ms after the last change; a fresh reader sees the store.
            tryVerify(function () {
                var reader = storeReader.createObject(root);
                var ok = reader.currencyLocale === "fr" && reader.leftHandled === true;
                reader.destroy();
                return ok;
            }, 5000);
            Consts.settings.currencyLocale = "en-US";
            Consts.settings.leftHandled = false;
        }
    }
}
