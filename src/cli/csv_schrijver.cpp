/*
 * Writes cells into a caller's string as CSV, one record at a time. Each cell or getal call writes
 * the separator first unless it opens a row, and eindeRij ends the row with CRLF and resets that.
 * Text is quoted only when it holds a character of citeerBij_. Numbers are formatted by
 * JsonSchrijver and then given the dialect's decimal sign.
 */
#include "csv_schrijver.h"

#include "json_schrijver.h"

#include <cmath>

namespace veltrano::cli {

CsvSchrijver::CsvSchrijver(std::string& uit, const CsvDialect& dialect)
    : uit_(uit), scheiding_(dialect.scheiding),
      decimaalteken_(dialect.decimaalteken), citeerBij_{dialect.scheiding, '"', '\r', '\n', '\0'} {}

namespace {

// Whether a spreadsheet would take a text starting with the character as a formula (or, for tab
// and CR, could be led to after trimming).
bool formuleBegin(char c) {
    return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r';
}

} // namespace

void CsvSchrijver::cel(std::string_view tekst) {
    if (!eerste_) uit_ += scheiding_;
    eerste_ = false;
    const bool formule = !tekst.empty() && formuleBegin(tekst.front());
    // Only the first four characters of citeerBij_ are searched: the separator, the quote, CR and
    // LF.
    if (tekst.find_first_of(std::string_view(citeerBij_, 4)) == std::string_view::npos) {
        if (formule) uit_ += '\'';
        uit_ += tekst;
        return;
    }
    uit_ += '"';
    // The apostrophe goes inside the quotes, so it is part of the cell's text.
    if (formule) uit_ += '\'';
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
    if (!eerste_) uit_ += scheiding_;
    eerste_ = false;
    const std::size_t begin = uit_.size();
    JsonSchrijver(uit_, -1).reeel(waarde);
    if (decimaalteken_ != '.') {
        // Only the first '.' written from begin is replaced, so with the Dutch dialect 2.5 is
        // written as 2,5.
        const std::size_t punt = uit_.find('.', begin);
        if (punt != std::string::npos) uit_[punt] = decimaalteken_;
    }
}

void CsvSchrijver::eindeRij() {
    uit_ += "\r\n";
    eerste_ = true;
}

} // namespace veltrano::cli
