// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Layouts 1.1

// Shows and hides one content item with an animation played on a live snapshot of
// it: a fade out, and a fade in that slides in from the right.
Item {
    id: root

    /// The wrapped item; default null.
    property Item content: null
    /// Whether the content should be shown; default true.
    property bool contentVisible: true
    /// How far right of its place the content starts when it appears; default 60.
    property real shiftValue: 60
    /// Duration of the show animation in ms; default 400.
    property int showAnimationDuration: 400
    /// Duration of the hide animation in ms; default showAnimationDuration.
    property int hideAnimationDuration: showAnimationDuration
    /// Pause before the show animation in ms; default 0.
    property int pauseBeforeAppear: 0
    /// True once a hide has finished, false again when a show starts; default false.
    property bool completelyInvisible: false
    /// Whether a hidden content also gives up its height; default false.
    property bool collapseVertically: false

    property bool __completed: false
    readonly property bool __collapsed: collapseVertically && !contentVisible
    // 1 while expanded, 0 while collapsed; animated in between.
    property real __heightFactor: __collapsed ? 0 : 1
    // The snapshot exists only while an animation plays: a layer at rest would keep
    // a texture of the whole content for nothing.
    property bool __snapshotShown: false
    property real __snapshotOpacity: 1
    // How far right of its place the snapshot lies.
    property real __snapshotShift: 0

    function __startHide() {
        __snapshotOpacity = 1
        __snapshotShift = 0
        __snapshotShown = true
        if (content)
            content.visible = false
        hideAnimation.start()
    }

    function __startShow() {
        __snapshotOpacity = 0
        __snapshotShift = shiftValue
        __snapshotShown = true
        completelyInvisible = false
        showAnimation.start()
    }

    implicitWidth: content ? content.implicitWidth : 0
    implicitHeight: content ? content.implicitHeight * __heightFactor : 0
    // A layout gives no room to a hidden item: while its gap closes, a collapsing
    // block stays in the layout and only draws nothing.
    visible: !__collapsed || __heightFactor > 0
    opacity: __collapsed ? 0 : 1
    Layout.minimumWidth: content ? content.Layout.minimumWidth : 0
    // The content's minimum would hold the gap open at once: it grows with the height.
    Layout.minimumHeight: content ? content.Layout.minimumHeight * __heightFactor : 0

    Behavior on __heightFactor {
        enabled: root.__completed

        NumberAnimation {
            duration: root.showAnimationDuration
            easing.type: Easing.OutQuart
        }
    }

    onContentChanged: {
        if (!content)
            return
        content.parent = root
        content.anchors.fill = root
        if (__completed)
            content.visible = contentVisible
    }
    onContentVisibleChanged: {
        if (!__completed) {
            if (content)
                content.visible = contentVisible
            return
        }
        if (contentVisible) {
            hideAnimation.stop()
            __startShow()
        } else {
            showAnimation.stop()
            __startHide()
        }
    }
    Component.onCompleted: {
        if (content)
            content.visible = contentVisible
        __completed = true
    }

    Loader {
        anchors.fill: parent
        active: root.__snapshotShown
        sourceComponent: ShaderEffectSource {
            anchors.fill: parent
            anchors.leftMargin: root.__snapshotShift
            anchors.rightMargin: -root.__snapshotShift
            opacity: root.__snapshotOpacity
            sourceItem: root.content
        }
    }

    SequentialAnimation {
        id: hideAnimation

        NumberAnimation {
            target: root
            property: "__snapshotOpacity"
            to: 0
            duration: root.hideAnimationDuration
            easing.type: Easing.OutQuart
        }

        onStopped: {
            root.__snapshotShown = false
            root.completelyInvisible = true
        }
    }

    SequentialAnimation {
        id: showAnimation

        PauseAnimation {
            duration: root.pauseBeforeAppear
        }
        ParallelAnimation {
            NumberAnimation {
                target: root
                property: "__snapshotOpacity"
                to: 1
                duration: root.showAnimationDuration
                easing.type: Easing.OutQuart
            }
            NumberAnimation {
                target: root
                property: "__snapshotShift"
                to: 0
                duration: root.showAnimationDuration
                easing.type: Easing.OutQuart
            }
        }

        onStopped: {
            root.__snapshotShown = false
            if (root.content)
                root.content.visible = true
        }
    }
}
