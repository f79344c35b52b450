#pragma once

#include <cstddef>

namespace veltrano::cli {

// JSON white space.
inline bool wit(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Follows the form of a JSON text byte by byte, by its brackets and strings alone, to find where a
// value ends before it is read; whether it is valid JSON is the reader's to judge.
class JsonVorm {
public:
    enum class Stap {
        verder,     // nothing that ends anything
        tekstDicht, // the quote that closes a string
        open,       // an opening bracket outside strings
        dicht,      // a closing bracket outside strings that closes one that was opened
        teVeelDicht // a closing bracket with none open: the end of an enclosing value
    };

    Stap stap(char c) {
        if (inTekst_) {
            if (escape_) {
                escape_ = false;
            } else if (c == '\\') {
                escape_ = true;
            } else if (c == '"') {
                inTekst_ = false;
                return Stap::tekstDicht;
            }
            return Stap::verder;
        }
        if (c == '"') {
            inTekst_ = true;
        } else if (c == '{' || c == '[') {
            ++diepte_;
            return Stap::open;
        } else if (c == '}' || c == ']') {
            if (diepte_ == 0) return Stap::teVeelDicht;
            --diepte_;
            return Stap::dicht;
        }
        return Stap::verder;
    }

    // Brackets open now.
    std::size_t diepte() const { return diepte_; }
    bool inTekst() const { return inTekst_; }

private:
    std::size_t diepte_ = 0;
    bool inTekst_ = false;
    bool escape_ = false;
};

} // namespace veltrano::cli
