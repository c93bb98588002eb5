// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Layouts 1.1
import QtTest 1.0
import "qrc:/qml/controls"

// Tabs, page switching and its appear effect, the visibility watcher and the
// scroll indicator.
Item {
    id: root

    width: 1024
    height: 600

    PageControl {
        id: pageControl

        width: 380
        height: 400

        Page {
            title: "FIRST"
            icon: "qrc:/icons/tab_mortgage.png"

            Rectangle {
                id: firstBody

                color: "red"

                ShowEventHelper {
                    id: firstWatcher
                }
            }
        }

        Page {
            title: "SECOND"
            icon: "qrc:/icons/tab_loan.png"

            Rectangle {
                id: secondBody

                color: "green"
            }
        }
    }

    PageSelector {
        id: selector

        x: 400
        width: 300
        height: 300
        animationDuration: 200

        Rectangle {
            id: pageA

            implicitWidth: 120
            implicitHeight: 80
            color: "red"
        }

        Rectangle {
            id: pageB

            implicitWidth: 90
            implicitHeight: 150
            color: "blue"
        }
    }

    ColumnLayout {
        id: column

        x: 720
        width: 300
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 20
        }

        PageAppearEffect {
            id: collapsing

            Layout.fillWidth: true
            collapseVertically: true
            shiftValue: 100
            showAnimationDuration: 300
            pauseBeforeAppear: 150
            content: Rectangle {
                implicitWidth: 200
                implicitHeight: 60
                color: "orange"
            }
        }

        Delimiter {
            id: delimiter
        }
    }

    Component {
        id: hiddenEffect

        PageAppearEffect {
            contentVisible: false
            content: Rectangle {
                implicitWidth: 10
                implicitHeight: 10
            }
        }
    }

    Item {
        id: watched

        x: 720
        y: 300
        width: 10
        height: 10
        visible: false

        Item {
            id: watchedChild

            ShowEventHelper {
                id: watcher
            }
        }
    }

    SignalSpy {
        id: showSpy

        target: watcher
        signalName: "show"
    }

    SignalSpy {
        id: hideSpy

        target: watcher
        signalName: "hide"
    }

    SignalSpy {
        id: firstShowSpy

        target: firstWatcher
        signalName: "show"
    }

    Flickable {
        id: flick

        x: 720
        y: 350
        width: 200
        height: 200
        contentHeight: 200
        clip: true
    }

    ScrollBar {
        id: scrollBar

        anchors.right: flick.right
        anchors.top: flick.top
        anchors.bottom: flick.bottom
        scrollArea: flick
    }

    TestCase {
        name: "Pages"
        when: windowShown

        function snapshots(item) {
            var found = []
            function walk(it) {
                for (var i = 0; i < it.children.length; ++i) {
                    var child = it.children[i]
                    if (child.sourceItem !== undefined && child.live !== undefined)
                        found.push(child)
                    walk(child)
                }
            }
            walk(item)
            return found
        }

        function snapshotsAtRest(item) {
            // Once the effects settle, no snapshot layer is left.
            return snapshots(item).length === 0
        }

        function test_pageControlTabs() {
            var first = findChild(pageControl, "pageTab0")
            var second = findChild(pageControl, "pageTab1")
            compare(first.width, 190)
            compare(second.width, 190)
            compare(first.height, 60)
            verify(first.selected)
            verify(!second.selected)
            compare(String(first.currentColor), "#ff8022")
            compare(String(second.currentColor), "#cccccc")
            verify(firstBody.visible)
            verify(!secondBody.visible)

            mouseClick(first)
            wait(100)
            compare(pageControl.selectedPage, 0, "clicking the selected tab changes nothing")
            verify(firstBody.visible)
            verify(snapshotsAtRest(pageControl))

            mouseClick(second)
            compare(pageControl.selectedPage, 1)
            verify(second.selected)
            verify(!firstBody.visible, "the old page vanishes at once")
            var layers = snapshots(pageControl)
            compare(layers.length, 2, "both pages animate on snapshots")
            verify(layers[0].visible && layers[1].visible)
            tryVerify(function() { return secondBody.visible && snapshotsAtRest(pageControl) }, 5000)
            verify(!firstBody.visible)

            mouseClick(first)
            tryVerify(function() { return firstBody.visible && snapshotsAtRest(pageControl) }, 5000)
            verify(!secondBody.visible)
        }

        function test_pageSelectorImplicitSize() {
            compare(selector.implicitWidth, 120)
            compare(selector.implicitHeight, 150)
        }

        function test_pageSelectorSwitchBackWithinAnimation() {
            compare(selector.selectedPage, 0)
            verify(pageA.visible)
            verify(!pageB.visible)
            selector.selectedPage = 1
            wait(50)
            selector.selectedPage = 0
            tryVerify(function() { return pageA.visible && snapshotsAtRest(selector) }, 5000)
            wait(600)
            verify(pageA.visible)
            verify(!pageB.visible)
            verify(snapshotsAtRest(selector), "no page left half-transparent")
            compare(pageA.opacity, 1)

            // A full switch and back.
            selector.selectedPage = 1
            tryVerify(function() { return pageB.visible && snapshotsAtRest(selector) }, 5000)
            verify(!pageA.visible)
            selector.selectedPage = 0
            tryVerify(function() { return pageA.visible && snapshotsAtRest(selector) }, 5000)
            verify(!pageB.visible)
        }

        function test_pageSelectorSwitchBackInPause() {
            // Back while the new page still waits for its turn.
            selector.selectedPage = 1
            selector.selectedPage = 0
            tryVerify(function() { return pageA.visible && snapshotsAtRest(selector) }, 5000)
            wait(600)
            verify(!pageB.visible)
            verify(pageA.visible)
        }

        function test_effectCreatedHidden() {
            var effect = createTemporaryObject(hiddenEffect, root)
            verify(!effect.content.visible)
            verify(!effect.completelyInvisible)
            wait(100)
            verify(snapshotsAtRest(effect), "no animation plays")
            verify(!effect.content.visible)
            effect.contentVisible = true
            verify(!effect.content.visible, "appears through the animation")
            tryVerify(function() { return effect.content.visible }, 5000)
        }

        function test_collapseVertically() {
            compare(collapsing.implicitHeight, 60)
            collapsing.contentVisible = false
            compare(collapsing.opacity, 0, "nothing drawn at once")
            verify(collapsing.implicitHeight > 0, "the height follows over the animation")
            wait(100)
            verify(collapsing.height > 0 && collapsing.height < 60, "the layout closes the gap gradually")
            tryCompare(collapsing, "implicitHeight", 0, 5000)
            tryVerify(function() { return !collapsing.visible }, 5000, "invisible once collapsed")
            verify(collapsing.completelyInvisible)

            collapsing.contentVisible = true
            verify(collapsing.visible, "visible at once")
            compare(collapsing.opacity, 1)
            verify(!collapsing.content.visible, "the snapshot shows first")
            verify(collapsing.implicitHeight < 60)
            tryCompare(collapsing, "implicitHeight", 60, 5000)
            tryVerify(function() { return collapsing.content.visible }, 5000)
        }

        function test_delimiterInLayout() {
            compare(delimiter.width, column.width)
            compare(delimiter.height, 1)
        }

        function test_showEventHelperIgnoresShortFlips() {
            showSpy.clear()
            hideSpy.clear()
            watched.visible = true
            watched.visible = false
            wait(400)
            compare(showSpy.count, 0)
            compare(hideSpy.count, 0)

            watched.visible = true
            tryCompare(showSpy, "count", 1)
            verify(watcher.targetVisible)
            wait(200)
            compare(showSpy.count, 1, "once per change")

            // A hidden ancestor hides the watched item.
            watchedChild.visible = false
            watchedChild.visible = true
            wait(400)
            compare(hideSpy.count, 0)
            root.visible = false
            tryCompare(hideSpy, "count", 1)
            root.visible = true
            tryCompare(showSpy, "count", 2)
            watched.visible = false
            tryCompare(hideSpy, "count", 2)
        }

        function test_showEventHelperOutsideAnyWindow() {
            // A part of a page still being built may have no parent for a while: unseen.
            var part = createTemporaryQmlObject("import QtQuick 2.2; import \"qrc:/qml/controls\"; "
                                                + "Item { property alias helper: helper; ShowEventHelper { id: helper } }",
                                                root)
            part.parent = null
            var shows = createTemporaryQmlObject("import QtTest 1.0; SignalSpy { signalName: \"show\" }", root)
            shows.target = part.helper
            wait(400)
            compare(shows.count, 0, "no show without a window")
            verify(!part.helper.targetVisible)
            part.parent = root
            tryCompare(shows, "count", 1)
        }

        function test_00_showEventHelperAtStart() {
            // The first page was visible from the start: one show after creation.
            tryCompare(firstShowSpy, "count", 1)
        }

        function test_scrollBar() {
            var handle = findChild(scrollBar, "scrollHandle")
            compare(scrollBar.width, 6)
            compare(scrollBar.opacity, 0)
            compare(handle.y, 2)
            compare(handle.height, 200)
            compare(handle.x, 2)
            compare(handle.width, 2)

            flick.contentHeight = 800
            tryCompare(handle, "height", 50)
            flick.contentY = 300
            // p = 300 / 800 * 200 = 75
            tryCompare(handle, "y", 75)
            compare(handle.height, 50)
            flick.contentY = 600
            tryCompare(handle, "y", 150)
            compare(handle.height, 47, "3 pixels short of the far end")

            flick.contentY = 0
            mousePress(flick, 100, 150)
            for (var y = 140; y >= 40; y -= 10)
                mouseMove(flick, 100, y, 10)
            tryVerify(function() { return flick.movingVertically })
            compare(scrollBar.opacity, 1, "shown at once while moving")
            mouseRelease(flick, 100, 40)
            tryVerify(function() { return !flick.moving && scrollBar.opacity === 0 }, 5000)
            flick.contentHeight = 200
        }
    }
}
