#include "lettertypen_vooraf.h"

#include <QFontDatabase>
#include <QStringList>

#include <system_error>

namespace veltrano {

LettertypenVooraf::LettertypenVooraf() {
    // The font database is safe to use from any thread; asking for its families fills it. Without a
    // thread to spare, the fonts are read where they are first needed, as always.
    try {
        draad_ = std::thread([] { (void)QFontDatabase::families(); });
    } catch (const std::system_error&) {
    }
}

LettertypenVooraf::~LettertypenVooraf() {
    wacht();
}

void LettertypenVooraf::wacht() {
    if (draad_.joinable()) draad_.join();
}

} // namespace veltrano
