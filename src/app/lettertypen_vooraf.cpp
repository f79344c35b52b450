#include "lettertypen_vooraf.h"

#include <system_error>

#if defined(__unix__)
#include <dlfcn.h>
#endif

namespace veltrano {

LettertypenVooraf::LettertypenVooraf() {
#if defined(__unix__)
    // The toolkit reads its fonts through fontconfig, loaded with it; its initialisation is safe on
    // any thread, and once done the toolkit's own call finds it done.
    using Init = int (*)();
    const auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit"));
    if (init == nullptr) return;
    try {
        draad_ = std::thread(init);
    } catch (const std::system_error&) {
        // No thread to spare: the fonts are read where they are first needed.
    }
#endif
}

LettertypenVooraf::~LettertypenVooraf() {
    wacht();
}

void LettertypenVooraf::wacht() {
    if (draad_.joinable()) draad_.join();
}

} // namespace veltrano
