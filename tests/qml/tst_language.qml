// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtTest 1.0
import Ondrix 1.0
import "qrc:/qml/common/Constants.js" as Consts
import "qrc:/qml/common/Kinds.js" as Kinds
import "../common/TestHelpers.js" as H

// The interface's language switched while the program runs: every page, the settings
// panel and a message box speak it at once, and no text of a page laid out at
// 1024 x 600 is cut where the English one is whole.
Item {
    id: root

    width: 1024
    height: 600

    // The interface's font, as the main window loads it: the widths are the user's.
    FontLoader {
        id: fontLoader

        source: "qrc:/fonts/SegoeWP.ttf"
    }

    Timer {
        interval: 1
        running: test.windowShown
        onTriggered: test.when = true
    }

    TestCase {
        id: test

        property var page: null
        // Texts that do not fit in English already (eliding by design): not held
        // against a translation.
        property var englishCut: []

        // The visible texts below `item`, each with the scene rectangle it may draw in
        // (its clipping ancestors' intersection).
        function texts(item, out, clip) {
            if (!item || !item.visible || item.opacity === 0)
                return out;
            if (item.clip) {
                var r = item.mapToItem(null, 0, 0, item.width, item.height);
                clip = { left: Math.max(clip.left, r.x), top: Math.max(clip.top, r.y),
                         right: Math.min(clip.right, r.x + r.width), bottom: Math.min(clip.bottom, r.y + r.height) };
            }
            if (item.text !== undefined && item.font !== undefined && item.elide !== undefined
                    && item.contentWidth !== undefined && String(item.text) !== "")
                out.push({ item: item, clip: clip });
            for (var i = 0; i < item.children.length; ++i)
                texts(item.children[i], out, clip);
            return out;
        }

        function setLanguage(code) {
            Translations.language = code;
            // The documents' texts follow when the event loop runs.
            wait(50);
        }

        // Cut short (elided, or wider or taller than its box), or partly outside what
        // its clipping ancestors show (a row pushed below the bottom of its card).
        function cut(entry) {
            var text = entry.item;
            if (text.truncated || text.contentWidth > text.width + 1 || text.contentHeight > text.height + 1)
                return true;
            var r = text.mapToItem(null, 0, 0, text.width, text.height);
            var clip = entry.clip;
            var inside = r.x >= clip.left - 1 && r.y >= clip.top - 1 && r.x + r.width <= clip.right + 1
                    && r.y + r.height <= clip.bottom + 1;
            var outside = r.x >= clip.right || r.y >= clip.bottom || r.x + r.width <= clip.left
                    || r.y + r.height <= clip.top;
            // Wholly outside is scrolled away (a list's far rows), not cut.
            return !inside && !outside;
        }

        // The main page with the page `index` shown and the settings panel open.
        function showPage(index) {
            page.selectedPage = index;
            var shown = H.child(test, page, ["calcPage", "favoritesPage", "ratesPage"][index]);
            tryVerify(function() { return shown.visible && shown.opacity === 1; }, 10000, "page shown");
            wait(200);
        }

        function cutTexts() {
            var found = [];
            var all = texts(page, [], { left: 0, top: 0, right: root.width, bottom: root.height });
            for (var i = 0; i < all.length; ++i) {
                if (cut(all[i]))
                    found.push(all[i].item);
            }
            return found;
        }

        function allPagesCut() {
            var found = [];
            for (var i = 0; i < 3; ++i) {
                showPage(i);
                found = found.concat(cutTexts());
            }
            return found;
        }

        function openSettings() {
            mouseClick(H.child(test, page, "tileSettings"));
            var panel = H.child(test, page, "settingsLoader").item;
            H.waitForPanel(test, panel, H.child(test, panel, "checkUpdatesButton"));
            return panel;
        }

        name: "Language"
        // Started from a timer rather than from the window's binding: the engine
        // re-evaluates every binding on a change of language, and one still on the
        // stack would be reported as a loop.
        when: false

        function initTestCase() {
            tryCompare(fontLoader, "status", FontLoader.Ready);
            Consts.fontBase = fontLoader.name;
            setLanguage("en");
            var component = Qt.createComponent("qrc:/qml/MainPage.qml");
            compare(component.status, Component.Ready, component.errorString());
            page = component.createObject(root, { width: 1024, height: 600 });
            verify(page);
            englishCut = allPagesCut();
        }

        function cleanupTestCase() {
            Translations.language = "en";
            page.destroy();
        }

        function test_pagesSpeakTheLanguage_data() {
            return [
                { tag: "es", code: "es", home: "Vivienda", mortgage: "Hipoteca", name: "Español", calc: "Calculadora", favorites: "Favoritos",
                  rates: "Buscar tasas hipotecarias", settings: "Idioma", ok: "Descargar", cancel: "Cancelar",
                  month: "Por meses", term: "30 años" },
                { tag: "fr", code: "fr", home: "Maison", mortgage: "Hypothèque", name: "Français", calc: "Calculatrice", favorites: "Favoris",
                  rates: "Rechercher des taux", settings: "Langue", ok: "Télécharger", cancel: "Annuler",
                  month: "Par mois", term: "30 ans" },
                { tag: "de", code: "de", home: "Eigenheim", mortgage: "Hypothek", name: "Deutsch", calc: "Rechner", favorites: "Favoriten",
                  rates: "Zinsen suchen", settings: "Sprache", ok: "Herunterladen", cancel: "Abbrechen",
                  month: "Nach Monaten", term: "30 Jahre" },
                { tag: "en", code: "en", home: "Home", mortgage: "Mortgage", name: "English", calc: "Calculator", favorites: "Favorites",
                  rates: "Search Mortgage Rates", settings: "Language", ok: "Download", cancel: "Cancel",
                  month: "Show by month", term: "30 years" }
            ];
        }

        function test_pagesSpeakTheLanguage(data) {
            setLanguage(data.code);
            compare(Translations.uiLanguage, data.code);

            // Texts of the script libraries, read when used.
            compare(Consts.stdFavModel[0].title, data.home);
            compare(Kinds.title("mortgage"), data.mortgage);

            showPage(0);
            verify(H.shows(page, data.calc), "calculator title");
            verify(H.shows(page, data.month), "amortization choice");
            verify(H.shows(page, data.term), "term with its plural");
            showPage(1);
            verify(H.shows(page, data.favorites), "favorites title");
            showPage(2);
            verify(H.shows(page, data.rates), "rates search button");

            var box = H.child(test, page, "newVersionBox");
            box.popup();
            tryVerify(function() { return H.shows(box, data.ok) && H.shows(box, data.cancel); }, 5000,
                      "message box buttons");
            box.close();
            tryVerify(function() { return !box.visible; }, 5000, "message box closed");

            // The panel's box shows the new choice, and its own label follows it.
            var panel = openSettings();
            verify(H.shows(panel, data.settings), "language label");
            compare(H.child(test, panel, "languageCombo").currentItem.code, data.code);
            compare(H.child(test, panel, "languageCombo").text, data.name);
            panel.close();
            tryVerify(function() { return !panel.visible; }, 5000);
        }

        function test_textsFit_data() {
            return [{ tag: "es", code: "es" }, { tag: "fr", code: "fr" }, { tag: "de", code: "de" }];
        }

        function test_textsFit(data) {
            setLanguage(data.code);
            var found = allPagesCut();
            var panel = openSettings();
            found = found.concat(cutTexts());
            panel.close();
            tryVerify(function() { return !panel.visible; }, 5000);
            var failures = [];
            // The calculator's form, its longer rows included, ends inside its card.
            var card = H.child(test, page, "pageControl");
            var last = H.child(test, page, "mortgageDateMode");
            var bottom = last.mapToItem(card, 0, last.height).y;
            if (bottom > card.height + 1)
                failures.push("mortgage form ends at " + Math.round(bottom) + " in " + card.height);
            for (var i = 0; i < found.length; ++i) {
                if (englishCut.indexOf(found[i]) < 0)
                    failures.push("\"" + found[i].text + "\" " + Math.round(found[i].contentWidth) + "x"
                                  + Math.round(found[i].contentHeight) + " in " + Math.round(found[i].width) + "x"
                                  + Math.round(found[i].height));
            }
            compare(failures, []);
        }

        // Choosing in the panel stores the choice and applies it; "System" follows the
        // system's language, which the tests run in English.
        function test_choiceInThePanel() {
            setLanguage("en");
            var panel = openSettings();
            var combo = H.child(test, panel, "languageCombo");
            combo.currentIndex = 3;
            compare(Translations.language, "fr");
            compare(Translations.uiLanguage, "fr");
            tryVerify(function() { return H.shows(panel, "Langue"); }, 5000, "label in French");
            compare(combo.text, "Français");
            // Rows made anew in French keep the choice shown, "System" translated.
            compare(combo.items[0].text, "Système");
            compare(combo.currentIndex, 3);
            // The hand and currency preferences are left as they were.
            compare(Consts.settings.leftHandled, false);
            compare(Consts.settings.currencyLocale, "en-US");
            combo.currentIndex = 1;
            compare(Translations.uiLanguage, "en");
            tryVerify(function() { return H.shows(panel, "Language"); }, 5000, "label in English");
            panel.close();
            tryVerify(function() { return !panel.visible; }, 5000);
        }
    }
}
