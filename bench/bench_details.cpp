// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

// The mortgage details page with a 100-year schedule shown by month (1,200 rows):
// how long the page takes to build and show, how long one frame takes while the
// page scrolls, and how many table rows exist meanwhile. Frames are rendered
// synchronously through a render control, so each figure is the whole frame's
// work (polish, sync, render, GPU finish) and nothing else. Needs an X server.

#include "app/startup.h"
#include "benchsetup.h"
#include "calc/mortgagecalc.h"
#include "ondrix.h"

#include <QDate>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickWindow>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 600;
constexpr int kRowHeight = 30;

void spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

QQuickItem *findItem(QQuickItem *item, const QString &name)
{
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

class Scene
{
public:
    bool init()
    {
        QSurfaceFormat format;
        format.setDepthBufferSize(16);
        format.setStencilBufferSize(8);
        m_context.setFormat(format);
        if (!m_context.create())
            return false;
        m_surface.setFormat(m_context.format());
        m_surface.create();
        if (!m_context.makeCurrent(&m_surface))
            return false;
        m_window.reset(new QQuickWindow(&m_control));
        m_control.initialize(&m_context);
        m_fbo.reset(new QOpenGLFramebufferObject(QSize(kWidth, kHeight),
                                                 QOpenGLFramebufferObject::CombinedDepthStencil));
        m_window->setRenderTarget(m_fbo.get());
        m_window->setGeometry(0, 0, kWidth, kHeight);
        m_window->contentItem()->setSize(QSizeF(kWidth, kHeight));

        m_calc.setLatency(0);
        m_calc.setPrice(400000);
        m_calc.setDownPayment(40000);
        m_calc.setRate(0.05);
        m_calc.setTerm(100);
        m_calc.setTax(0.012);
        m_calc.setInsurance(1500);
        m_calc.setPmi(0.005);
        m_calc.setStartDate(QDate(2024, 1, 1));
        m_calc.setMode(BaseCalc::Monthly);
        spin(100);

        m_component.reset(
            new QQmlComponent(&m_engine, QUrl(QStringLiteral("qrc:/qml/MortgageDetailsPage.qml"))));
        if (!m_component->isReady()) {
            qWarning("%s", qPrintable(m_component->errorString()));
            return false;
        }
        return m_calc.currentModel()->rowCount() == 1200;
    }

    // One whole frame, done when the GPU is.
    void frame()
    {
        prepare();
        m_control.render();
        m_context.functions()->glFinish();
    }

    // The part of a frame that runs on the GUI thread: layout (the table's list makes
    // and drops rows here) and handing the scene over to the renderer.
    void prepare()
    {
        m_control.polishItems();
        m_control.sync();
    }

    QQuickItem *createPage()
    {
        QObject *object = m_component->createWithInitialProperties(
            {{QStringLiteral("calc"), QVariant::fromValue<QObject *>(&m_calc)}});
        auto *page = qobject_cast<QQuickItem *>(object);
        page->setParentItem(m_window->contentItem());
        page->setSize(QSizeF(kWidth, kHeight));
        return page;
    }

    void destroyPage(QQuickItem *page)
    {
        delete page;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frame();
    }

    // The rows the table's list holds now; rows it let go of are gone first.
    static int delegatesAlive(QQuickItem *page)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QQuickItem *rows = findItem(page, QStringLiteral("rows"));
        auto *content = rows ? rows->property("contentItem").value<QQuickItem *>() : nullptr;
        return content ? content->childItems().size() : -1;
    }

private:
    QOpenGLContext m_context;
    QOffscreenSurface m_surface;
    QQuickRenderControl m_control;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QOpenGLFramebufferObject> m_fbo;
    QQmlEngine m_engine;
    std::unique_ptr<QQmlComponent> m_component;
    MortgageCalc m_calc;
};

Scene *scene = nullptr;

// Creating the page and rendering its first frame.
void BM_BuildDetailsPage(benchmark::State &state)
{
    for (auto _ : state) {
        QQuickItem *page = scene->createPage();
        scene->frame();
        state.PauseTiming();
        scene->destroyPage(page);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildDetailsPage)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// One frame after the page moved by `step` pixels, down the whole table and back;
// with `wholeFrame` 0 only the GUI thread's part of it.
void BM_ScrollFrame(benchmark::State &state)
{
    const qreal step = state.range(0);
    const bool wholeFrame = state.range(1) != 0;
    QQuickItem *page = scene->createPage();
    QQuickItem *flick = findItem(page, QStringLiteral("flickable"));
    scene->frame();
    const qreal contentHeight = flick->property("contentHeight").toReal();
    const qreal end = contentHeight - flick->height();
    int mostAlive = 0;
    int rowsOnScreen = (kHeight + kRowHeight - 1) / kRowHeight;
    for (auto _ : state) {
        qreal y = flick->property("contentY").toReal() + step;
        if (y > end) {
            state.PauseTiming();
            flick->setProperty("contentY", 0);
            scene->frame();
            state.ResumeTiming();
            y = step;
        }
        flick->setProperty("contentY", y);
        if (wholeFrame) {
            scene->frame();
        } else {
            scene->prepare();
            state.PauseTiming();
            scene->frame();
            state.ResumeTiming();
        }
        state.PauseTiming();
        mostAlive = std::max(mostAlive, Scene::delegatesAlive(page));
        state.ResumeTiming();
    }
    flick->setProperty("contentY", end);
    scene->frame();
    state.counters["alive_at_end"] = Scene::delegatesAlive(page);
    state.counters["most_alive"] = mostAlive;
    state.counters["rows_on_screen"] = rowsOnScreen;
    state.counters["content_px"] = contentHeight;
    scene->destroyPage(page);
}
BENCHMARK(BM_ScrollFrame)
    ->ArgNames({"step", "whole"})
    ->Args({kRowHeight, 1})
    ->Args({120, 1})
    ->Args({kRowHeight, 0})
    ->Args({120, 0})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

// A frame in which nothing moved: what drawing the page costs by itself.
void BM_StillFrame(benchmark::State &state)
{
    QQuickItem *page = scene->createPage();
    scene->frame();
    for (auto _ : state)
        scene->frame();
    scene->destroyPage(page);
}
BENCHMARK(BM_StillFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char **argv)
{
    BenchEnvironment environment;
    QGuiApplication app(argc, argv);
    setApplicationIdentity();
    registerValueListInterpolator();
    setRenderingDefaults();
    registerOndrixTypes();

    Scene theScene;
    if (!theScene.init()) {
        qWarning(
            "bench_details: the scene could not be set up (an X server with OpenGL and the documents are needed)");
        return 1;
    }
    scene = &theScene;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    scene = nullptr;
    return 0;
}
