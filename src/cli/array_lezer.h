#pragma once

#include "util/json.h"

#include <cstddef>
#include <optional>
#include <string>

namespace veltrano::cli {

class InvoerLezer;

// The elements of a JSON array read from an input one at a time, so that memory is bounded by the
// largest element instead of the array: each element's text is found by its brackets and read by
// the fast reader. Text that is not JSON is refused, as soon as it is met, with the message
// json::leesTekst gives for the whole text (the same fault, line and column).
class ArrayLezer {
public:
    // Whether the input starts with '[', after a UTF-8 byte order mark and white space; reads as far
    // as needed to tell, and takes nothing.
    static bool begintMetArray(InvoerLezer& lezer);

    // The input must start as begintMetArray says.
    explicit ArrayLezer(InvoerLezer& lezer);

    // Reads the next element into `element` (which keeps its storage from element to element); false
    // after the closing bracket, when nothing but white space follows it. Throws GebruiksFout naming
    // the input for text that is not JSON, an element larger than kMaxRegelBytes, or input that
    // cannot be read.
    bool volgende(Json& element);
    // Why the element just read was refused, or nothing: an element that is JSON but holds a byte
    // that is not UTF-8 is refused with its line and column (`element` then holds nothing of use),
    // and the elements after it are still read.
    const std::optional<std::string>& geweigerd() const { return geweigerd_; }

private:
    // The length of the element that starts at `van` in the buffer, reading more as needed; the end
    // of the input ends it too. Throws GebruiksFout when it grows past kMaxRegelBytes.
    std::size_t elementLengte(std::size_t van);
    // The position of the first character at or after `van` in the buffer that is not JSON white
    // space, reading more as needed; npos at the end of the input.
    std::size_t nietWit(std::size_t van);
    // Reads more, until the buffer holds at least `tot` characters; false at the end of the input.
    bool meer(std::size_t tot);
    // Takes the first `n` characters of the buffer, counting their lines.
    void neem(std::size_t n);
    // Refuses the text, with the message leesTekst gives for its first fault; the buffer starts at
    // the previous element (or at the start of the input), which is read again for that.
    [[noreturn]] void weiger();
    // When the element at `i` in the buffer is JSON but for a byte that is not UTF-8: takes it, with
    // the reason it is refused, and true.
    bool weigerOngeldigeUtf8(std::size_t i);

    InvoerLezer& lezer_;
    bool eerste_ = true; // no element read yet: the buffer starts at the start of the input
    std::size_t na_ = 0; // where in the buffer the text after the previous element (or '[') starts
    bool klaar_ = false;
    std::optional<std::string> geweigerd_;
    bool einde_ = false;     // the whole input is in the buffer
    std::size_t nummer_ = 0; // elements read
    // Where the buffer starts in the whole text.
    std::size_t regel_ = 1;
    std::size_t kolom_ = 1;
};

} // namespace veltrano::cli
