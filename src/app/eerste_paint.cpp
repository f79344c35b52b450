#include "eerste_paint.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>
#if defined(__linux__)
#include <unistd.h>
#elif defined(_WIN32)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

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

struct Wachtend {
    QPointer<QObject> context;
    std::function<void()> werk;
};

// The work waiting for the first paint, in the order it was handed in; `verwacht` while a window's
// first paint is awaited.
struct Wachtrij {
    bool verwacht = false;
    std::vector<Wachtend> werk;
};

Wachtrij& wachtrij() {
    static Wachtrij rij;
    return rij;
}

void voerWachtendWerkUit() {
    Wachtrij& rij = wachtrij();
    rij.verwacht = false;
    // Work may hand in more work: that runs at once, after the work before it.
    std::vector<Wachtend> werk = std::move(rij.werk);
    rij.werk.clear();
    for (Wachtend& w : werk) {
        if (w.context) w.werk();
    }
}

// Hands the waiting work to the event loop at the first paint of the window it watches, after that
// paint has been handled. A window closed unpainted takes its work along.
class EerstePaintWachter : public QObject {
public:
    using QObject::QObject;
    ~EerstePaintWachter() override {
        if (!gezien_) {
            wachtrij().verwacht = false;
            wachtrij().werk.clear();
        }
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && !gezien_) {
            gezien_ = true;
            QTimer::singleShot(0, qApp, &voerWachtendWerkUit);
            deleteLater();
        }
        return QObject::eventFilter(object, event);
    }

private:
    bool gezien_ = false;
};

} // namespace

#if defined(__linux__)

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

#elif defined(_WIN32)

double msSindsProcesStart() {
    // The process's creation time and the time now, both in 100 ns since 1601.
    FILETIME aangemaakt{}, beeindigd{}, kernel{}, gebruiker{}, nu{};
    if (!GetProcessTimes(GetCurrentProcess(), &aangemaakt, &beeindigd, &kernel, &gebruiker)) return -1;
    GetSystemTimeAsFileTime(&nu);
    const auto getal = [](FILETIME t) {
        return (static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
    };
    return static_cast<double>(getal(nu) - getal(aangemaakt)) / 1e4;
}

#else

namespace {
// Elsewhere the moment this program was loaded, just before main, stands for its start.
const auto geladen = std::chrono::steady_clock::now();
} // namespace

double msSindsProcesStart() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - geladen).count();
}

#endif

void wachtOpEerstePaint(QWidget& venster) {
    wachtrij().verwacht = true;
    venster.installEventFilter(new EerstePaintWachter(&venster));
}

void naEerstePaint(QObject* context, std::function<void()> werk) {
    if (!wachtrij().verwacht) {
        werk();
        return;
    }
    wachtrij().werk.push_back({context, std::move(werk)});
}

bool eerstePaintVerwacht() {
    return wachtrij().verwacht || !wachtrij().werk.empty();
}

void stopNaEerstePaint(QWidget& venster) {
    venster.installEventFilter(new PaintWachter(&venster));
    QTimer::singleShot(30000, qApp, [] {
        std::fputs("no window was painted within 30 s\n", stderr);
        QApplication::exit(1);
    });
}

} // namespace veltrano
