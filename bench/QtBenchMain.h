#pragma once

#include <QApplication>
#include <benchmark/benchmark.h>

/// The main of a benchmark program that needs widgets: one application object, drawing
/// off-screen unless a platform was chosen, then every benchmark the arguments select.
inline int RunBenchmarksWithWidgets(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
