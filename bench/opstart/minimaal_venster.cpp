// The smallest Qt Widgets program with a window: the yardstick for the application's start-up. It
// quits after its first paint and prints the milliseconds since the process started, as
// `veltrano --smoke` does.
#include "eerste_paint.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel venster(QStringLiteral("Veltrano"));
    venster.resize(400, 200);
    veltrano::stopNaEerstePaint(venster);
    venster.show();
    return app.exec();
}
