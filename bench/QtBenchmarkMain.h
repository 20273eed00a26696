#pragma once

#include "platform/TextMeasure.h"
#include "platform/qt/QtTextMeasure.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

#include <QGuiApplication>

/// The main of a benchmark that draws or measures with Qt: a QGuiApplication (a QApplication
/// for benchmarks of widgets; on the offscreen platform unless QT_QPA_PLATFORM names
/// another) and the Qt text measurer installed while the benchmarks run.
template <class TApplication = QGuiApplication>
int RunQtBenchmarks(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    TApplication app(argc, argv);
    TQtTextMeasure measure;
    const TTextMeasureInstallation measureInstalled(measure);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
