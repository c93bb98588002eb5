// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts either the program's window exactly as the program does, or the floor (a
// bare Qt Quick window of the same size), and reports when frames reach the screen
// and how much memory the process held at its peak.
//
// Output, one line: "first_frame_s=... page_ready_s=... page_ready_cpu_s=... page_frame_s=...
// start_rss_kib=... peak_rss_kib=...": when the main page was built (and the processor time
// the process, all its threads, had used by then) and first shown; the first peak taken
// 2.5 s after the main page appeared, the second after a visit of every page; times in
// seconds since the process started (given as --since-ns=CLOCK_REALTIME nanoseconds read
// just before the process was started, or else taken from /proc). With --main=FILE the
// window is that document instead of the program's own (the documents of an earlier
// version, say, to compare).

#include "app/loanapplication.h"
#include "app/startup.h"
#include "buildsettings.h"
#include "ondrix.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QIcon>
#include <QLocale>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <ctime>
#include <functional>
#include <unistd.h>

namespace {

qint64 nowRealtimeNs()
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// Seconds the process has run, from the kernel's start time (10 ms steps).
double uptimeFromProc()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    const double started = fields.value(19).toDouble() / double(sysconf(_SC_CLK_TCK));
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return double(ts.tv_sec) + ts.tv_nsec / 1e9 - started;
}

qint64 g_sinceNs = 0;
double g_offset = 0;
QElapsedTimer g_clock;

double seconds()
{
    if (g_sinceNs)
        return (nowRealtimeNs() - g_sinceNs) / 1e9;
    return g_offset + g_clock.nsecsElapsed() / 1e9;
}

long peakRssKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    const auto children = root->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// Runs the steps one after the other, each after the pause before it.
void runSteps(QList<QPair<int, std::function<void()>>> steps)
{
    if (steps.isEmpty())
        return;
    const auto step = steps.takeFirst();
    QTimer::singleShot(step.first, [step, steps] {
        step.second();
        runSteps(steps);
    });
}

const char *const kFloor = R"(
import QtQuick 2.2
import QtQuick.Window 2.1
Window {
    visible: true
    width: 1024
    height: 600
    color: "#dfdfdf"
    Text { anchors.centerIn: parent; text: "floor" }
}
)";

} // namespace

int main(int argc, char *argv[])
{
    g_clock.start();
    g_offset = uptimeFromProc();
    bool floor = false;
    QUrl mainDocument(QStringLiteral("qrc:/qml/main.qml"));
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--floor")
            floor = true;
        else if (arg.startsWith("--since-ns="))
            g_sinceNs = arg.mid(11).toLongLong();
        else if (arg.startsWith("--main="))
            mainDocument = QUrl::fromLocalFile(QString::fromLocal8Bit(arg.mid(7)));
    }

    // As the program's main(), without its command line.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.angle.d3dcompiler.debug=true"));
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    LoanApplication app(argc, argv);
    setApplicationIdentity();
    QGuiApplication::setDesktopFileName(QStringLiteral(QUARVEL_APP_ID));
    QGuiApplication::setWindowIcon(
        QIcon::fromTheme(QStringLiteral(QUARVEL_APP_ID), QIcon(QStringLiteral(":/icons/logo.ico"))));
    dumpQDir(QStringLiteral(":"), QString());
    registerValueListInterpolator();
    if (!floor)
        setRenderingDefaults();
    QQmlApplicationEngine engine;
    registerOndrixTypes();
    if (floor)
        engine.loadData(kFloor);
    else
        engine.load(mainDocument);
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window)
        return 1;

    double firstFrame = -1;
    double pageFrame = -1;
    long startRss = -1;
    double pageReady = -1;
    double pageReadyCpu = -1;
    QQuickItem *loader = findItem(window->contentItem(), QStringLiteral("pageLoader"));
    // When the page is built (the loader's status turns Ready), shown or not; checked
    // between frames.
    auto noteReady = [&] {
        if (pageReady < 0 && loader && loader->property("status").toInt() == 1) {
            pageReady = seconds();
            timespec cpu{};
            clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
            pageReadyCpu = double(cpu.tv_sec) + cpu.tv_nsec / 1e9;
        }
    };
    QTimer readyWatch;
    QObject::connect(&readyWatch, &QTimer::timeout, noteReady);
    readyWatch.start(5);
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [&] {
        noteReady();
        const double now = seconds();
        if (firstFrame < 0)
            firstFrame = now;
        if (pageFrame < 0
            && (floor || (loader && loader->isVisible() && loader->property("item").value<QObject *>())))
            pageFrame = now;
        },
        Qt::DirectConnection);

    auto finish = [&] {
        printf(
            "first_frame_s=%.4f page_ready_s=%.4f page_ready_cpu_s=%.4f page_frame_s=%.4f start_rss_kib=%ld "
            "peak_rss_kib=%ld\n",
            firstFrame, pageReady, pageReadyCpu, pageFrame, startRss, peakRssKib());
        fflush(stdout);
        app.quit();
    };

    if (floor) {
        QTimer::singleShot(3000, [&] { startRss = peakRssKib(); });
        QTimer::singleShot(3000, finish);
    } else {
        // Once the main page is there: every page, the details tabs and the settings panel.
        auto tile = [&](const char *name) {
            return [&, name] {
                QQuickItem *page = loader->property("item").value<QQuickItem *>();
                if (QQuickItem *item = findItem(page, QLatin1String(name)))
                    QMetaObject::invokeMethod(item, "clicked");
                else
                    qWarning() << "no" << name;
            };
        };
        auto calcTab = [&](int index) {
            return [&, index] {
                QQuickItem *page = loader->property("item").value<QQuickItem *>();
                if (QQuickItem *control = findItem(page, QStringLiteral("pageControl")))
                    control->setProperty("selectedPage", index);
            };
        };
        auto closeSettings = [&] {
            QQuickItem *page = loader->property("item").value<QQuickItem *>();
            QObject *settings = page->findChild<QObject *>(QStringLiteral("settingsLoader"));
            if (auto *panel = settings ? settings->property("item").value<QObject *>() : nullptr)
                QMetaObject::invokeMethod(panel, "close");
        };
        auto waitForPage = std::make_shared<QTimer>();
        waitForPage->setInterval(50);
        QObject::connect(waitForPage.get(), &QTimer::timeout, [&, waitForPage] {
            if (pageFrame < 0)
                return;
            waitForPage->stop();
            runSteps({{2500, [&] { startRss = peakRssKib(); }},
                      {0, tile("tileFavorites")},
                      {1500, tile("tileRates")},
                      {3000, tile("tileCalc")},
                      {1500, calcTab(1)},
                      {1500, calcTab(0)},
                      {1500, tile("tileSettings")},
                      {1500, closeSettings},
                      {1500, finish}});
        });
        waitForPage->start();
    }
    return app.exec();
}
