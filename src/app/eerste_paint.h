#pragma once

#include <functional>

class QObject;
class QWidget;

namespace veltrano {

// Milliseconds from the start of this process to now: on Linux and Windows the system's record of that
// start, so loading the libraries counts (Linux keeps it in clock ticks, usually 10 ms); elsewhere from
// the moment the program was loaded.
double msSindsProcesStart();

// For `--smoke` and the start-up benchmark: once `venster` has been painted for the first time, prints
// the milliseconds since the process started on standard output and quits the application. Gives up
// with exit status 1 when nothing is painted within 30 seconds.
void stopNaEerstePaint(QWidget& venster);

// Work the first frame does not need, such as what lies below the first screenful: from the call until
// `venster` has been painted for the first time, work handed to naEerstePaint waits, and it runs from
// the event loop once that paint has been handled. Work whose `context` has gone by then is dropped.
void wachtOpEerstePaint(QWidget& venster);
void naEerstePaint(QObject* context, std::function<void()> werk);
// True while work waits for the first paint: naEerstePaint runs `werk` at once otherwise.
bool eerstePaintVerwacht();

} // namespace veltrano
