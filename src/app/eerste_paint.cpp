#include "eerste_paint.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace veltrano {

namespace {

// Quits at the first paint of the widget it watches, after that paint has been handled.
class PaintWachter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && !gemeld_) {
            gemeld_ = true;
            QTimer::singleShot(0, qApp, [] {
                std::printf("%.0f\n", msSindsProcesStart());
                std::fflush(stdout);
                QApplication::exit(0);
            });
        }
        return QObject::eventFilter(object, event);
    }

private:
    bool gemeld_ = false;
};

} // namespace

double msSindsProcesStart() {
    // Field 22 of /proc/self/stat is the start time in clock ticks since boot; the command name (field
    // 2) may hold blanks, so fields are counted from its closing parenthesis.
    std::ifstream stat("/proc/self/stat");
    std::string tekst((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto haakje = tekst.rfind(')');
    if (haakje == std::string::npos) return -1;
    std::istringstream velden(tekst.substr(haakje + 2));
    std::string veld;
    unsigned long long startTikken = 0;
    for (int nummer = 3; velden >> veld; ++nummer) {
        if (nummer == 22) {
            startTikken = std::stoull(veld);
            break;
        }
    }
    timespec nu{};
    clock_gettime(CLOCK_BOOTTIME, &nu);
    const double tikkenPerSeconde = static_cast<double>(sysconf(_SC_CLK_TCK));
    const double nuMs = static_cast<double>(nu.tv_sec) * 1000 + static_cast<double>(nu.tv_nsec) / 1e6;
    return nuMs - static_cast<double>(startTikken) / tikkenPerSeconde * 1000;
}

void stopNaEerstePaint(QWidget& venster) {
    venster.installEventFilter(new PaintWachter(&venster));
    QTimer::singleShot(30000, qApp, [] {
        std::fputs("no window was painted within 30 s\n", stderr);
        QApplication::exit(1);
    });
}

} // namespace veltrano
