/*
 * Splits the lines that an InvoerLezer hands out into CSV records and their cells. volgende takes
 * a line through regel, drops a byte order mark from the first record, and walks the line cell by
 * cell, pulling further lines while a quoted cell is open. nieuweCel reuses the strings in
 * cellen_, and aantal_ says how many of them belong to the current record. A line or record that
 * is too long becomes a GebruiksFout naming the row.
 */
#include "csv_lezer.h"

#include "gedeeld.h"
#include "invoer_lezer.h"

#include <string_view>

namespace veltrano::cli {

std::string& CsvLezer::nieuweCel() {
    if (aantal_ == cellen_.size()) cellen_.emplace_back();
    std::string& cel = cellen_[aantal_++];
    cel.clear();
    return cel;
}

[[noreturn]] void CsvLezer::teLang() const {
    throw GebruiksFout(lezer_.naam() + ": row " + std::to_string(nummer_) + " is longer than " +
                       alsGrootte(kMaxRegelBytes) + ", the most a row may hold");
}

std::optional<std::string_view> CsvLezer::regel() {
    try {
        return lezer_.volgendeRegel();
    } catch (const RegelTeLang&) {
        teLang();
    }
}

bool CsvLezer::volgende() {
    ++nummer_;
    auto regel = this->regel();
    if (!regel) {
        // Undone so that nummer() still gives the last record read once the end is reached.
        --nummer_;
        return false;
    }
    std::size_t lengte = regel->size();
    aantal_ = 0;
    vorm_ = Vorm::goed;
    std::string_view r = *regel;
    // Only the first record can carry the mark; the view is trimmed and the reader's buffer is
    // left as it is.
    if (nummer_ == 1 && r.starts_with("\xEF\xBB\xBF")) r.remove_prefix(3);

    std::string* cel = &nieuweCel();
    bool geciteerd = false; // inside a quoted cell
    bool naCitaat = false;  // after the closing quote of a cell
    std::size_t i = 0;
    for (;;) {
        if (geciteerd) {
            const std::size_t quote = r.find('"', i);
            if (quote == std::string_view::npos) {
                // The cell goes on on the next line; the line break is part of it.
                cel->append(r.substr(i));
                regel = this->regel();
                // lengte adds up the record's lines, counting each joining line break as one byte,
                // so a quoted cell spread over many short lines is still held to kMaxRegelBytes.
                if (regel && (lengte += regel->size() + 1) > kMaxRegelBytes) teLang();
                if (!regel) {
                    vorm_ = Vorm::nietGesloten;
                    // aantal_ - 1 is the index of the cell that was opened but never closed by a
                    // quote.
                    foutCel_ = aantal_ - 1;
                    return true;
                }
                *cel += '\n';
                r = *regel;
                i = 0;
                continue;
            }
            cel->append(r.substr(i, quote - i));
            // A doubled quote stands for one quote and keeps the cell open; a single quote closes
            // it.
            if (quote + 1 < r.size() && r[quote + 1] == '"') {
                *cel += '"';
                i = quote + 2;
            } else {
                geciteerd = false;
                naCitaat = true;
                i = quote + 1;
            }
            continue;
        }
        if (i == r.size()) return true;
        const char c = r[i];
        if (c == ',') {
            cel = &nieuweCel();
            naCitaat = false;
            ++i;
        } else if (c == '\r' && i + 1 == r.size()) {
            // The CR of a CRLF record end.
            return true;
        } else if (naCitaat) {
            // Only the first fault of a record is kept, together with its cell.
            if (vorm_ == Vorm::goed) {
                vorm_ = Vorm::tekstNaCitaat;
                foutCel_ = aantal_ - 1;
            }
            *cel += c;
            ++i;
        } else if (c == '"' && cel->empty()) {
            geciteerd = true;
            ++i;
        } else {
            std::size_t eind = r.find(',', i);
            if (eind == std::string_view::npos) {
                eind = r.size();
                // The last unquoted cell of a line leaves out the CR of a CRLF end.
                if (r.back() == '\r') --eind;
            }
            cel->append(r.substr(i, eind - i));
            i = eind;
        }
    }
}

} // namespace veltrano::cli
