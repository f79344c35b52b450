#pragma once

#include <thread>

namespace veltrano {

// Reads the system's fonts (the font configuration and its caches) on a second thread, while the main
// thread opens and reads the data file: otherwise the first text measured waits for all of it. Made
// once the QApplication exists; `wacht` (or the destructor) waits until the fonts are known, and comes
// before anything measures or draws text.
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
