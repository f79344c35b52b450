#include "iconen.h"
#include "thema.h"

#include <QApplication>
#include <benchmark/benchmark.h>

// The main of the screen benchmarks: a QApplication (offscreen unless a platform is chosen) with the
// application's look, whose style sheet and icon font are part of what is drawn.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    veltrano::thema::pasToe(app);
    veltrano::iconen::laadFont();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
