#pragma once

#include <thread>

namespace veltrano {

// Reads the system's font configuration and its caches on a second thread, while the main thread
// makes the QApplication and opens and reads the data file: otherwise the first text measured waits
// for all of it. Made at the start of main; `wacht` (or the destructor) waits until the configuration
// is read, and comes before anything measures or draws text. Where the fonts are not found through
// fontconfig it does nothing, and the fonts are read where they are first needed, as always.
class LettertypenVooraf {
public:
    LettertypenVooraf();
    ~LettertypenVooraf();
    LettertypenVooraf(const LettertypenVooraf&) = delete;
    LettertypenVooraf& operator=(const LettertypenVooraf&) = delete;

    void wacht();

private:
    std::thread draad_;
};

} // namespace veltrano
