#include "csv_schrijver.h"

#include "json_schrijver.h"

#include <cmath>

namespace veltrano::cli {

void CsvSchrijver::cel(std::string_view tekst) {
    if (!eerste_) uit_ += ',';
    eerste_ = false;
    if (tekst.find_first_of(",\"\r\n") == std::string_view::npos) {
        uit_ += tekst;
        return;
    }
    uit_ += '"';
    for (const char c : tekst) {
        if (c == '"') uit_ += '"';
        uit_ += c;
    }
    uit_ += '"';
}

void CsvSchrijver::getal(double waarde) {
    if (!std::isfinite(waarde)) {
        leeg();
        return;
    }
    if (!eerste_) uit_ += ',';
    eerste_ = false;
    JsonSchrijver(uit_, -1).reeel(waarde);
}

void CsvSchrijver::eindeRij() {
    uit_ += "\r\n";
    eerste_ = true;
}

} // namespace veltrano::cli
