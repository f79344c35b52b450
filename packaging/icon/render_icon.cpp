// Draws the PNG sizes of an SVG icon into a hicolor icon tree:
//   veltrano_render_icon ICON.svg OUTDIR SIZE...
// writes OUTDIR/<SIZE>x<SIZE>/apps/ICON.png for each size.
#include "svg_renderer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s ICON.svg OUTDIR SIZE...\n", argv[0]);
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot open %s\n", argv[0], argv[1]);
        return 1;
    }
    const QByteArray svg = file.readAll();
    const QString name = QFileInfo(source).completeBaseName();
    try {
        for (int i = 3; i < argc; ++i) {
            bool ok = false;
            const int size = QString::fromLocal8Bit(argv[i]).toInt(&ok);
            if (!ok || size <= 0) {
                std::fprintf(stderr, "%s: not a size: %s\n", argv[0], argv[i]);
                return 2;
            }
            const QString folder =
                QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[2])).arg(size);
            const QString png = folder + QLatin1Char('/') + name + QStringLiteral(".png");
            if (!QDir().mkpath(folder) || !veltrano::icon::renderSvg(svg, size).save(png, "PNG")) {
                std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(png));
                return 1;
            }
        }
    } catch (const veltrano::icon::SvgError& error) {
        std::fprintf(stderr, "%s: %s: %s\n", argv[0], argv[1], error.what());
        return 1;
    }
    return 0;
}
