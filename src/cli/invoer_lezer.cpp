#include "invoer_lezer.h"

#include "gedeeld.h"
#include "ruwe_invoer.h"

#include <cerrno>
#include <cstring>
#include <iostream>

namespace veltrano::cli {

namespace {

// Read at a time; also the bound of the buffer, apart from a line longer than this.
constexpr std::size_t kBlok = 64 * 1024;

bool wit(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

} // namespace

InvoerLezer::InvoerLezer(const std::string& bestand, std::istream& in) {
    if (!bestand.empty() && bestand != "-") {
        naam_ = bestand;
        fd_ = openOmTeLezen(bestand);
        if (fd_ < 0) throw GebruiksFout("cannot open " + bestand + ": " + std::strerror(errno));
        eigenFd_ = true;
        return;
    }
    naam_ = "standard input";
    // The process's own standard input is read as a file: its read errors have a reason (standard
    // input redirected from a folder), and a pipe gives what it has without waiting for a full block.
    if (&in == &std::cin) {
        fd_ = kStandaardInvoerFd;
    } else {
        stroom_ = &in;
    }
}

InvoerLezer::~InvoerLezer() {
    if (eigenFd_) sluit(fd_);
}

bool InvoerLezer::zouWachten() const {
    if (stroom_) return stroom_->rdbuf()->in_avail() <= 0;
    return cli::zouWachten(fd_);
}

bool InvoerLezer::vul() {
    if (einde_) return false;
    if (voorWachten_ && zouWachten()) voorWachten_();
    const std::size_t oud = buffer_.size();
    buffer_.resize(oud + kBlok);
    std::size_t gelezen = 0;
    if (stroom_) {
        try {
            // What the stream holds already, without waiting; else at least one character.
            gelezen = static_cast<std::size_t>(
                stroom_->readsome(buffer_.data() + oud, static_cast<std::streamsize>(kBlok)));
            if (gelezen == 0 && !stroom_->bad()) {
                stroom_->read(buffer_.data() + oud, 1);
                gelezen = static_cast<std::size_t>(stroom_->gcount());
            }
            if (stroom_->bad()) {
                buffer_.resize(oud);
                throw GebruiksFout("cannot read " + naam_);
            }
            if (gelezen == 0) einde_ = true;
        } catch (const std::ios_base::failure& e) {
            buffer_.resize(oud);
            throw GebruiksFout("cannot read " + naam_ + ": " + e.what());
        }
    } else {
        const long long n = leesRuw(fd_, buffer_.data() + oud, kBlok);
        if (n < 0) {
            const int fout = errno;
            buffer_.resize(oud);
            throw GebruiksFout("cannot read " + naam_ + ": " + std::strerror(fout));
        }
        gelezen = static_cast<std::size_t>(n);
        if (n == 0) einde_ = true;
    }
    buffer_.resize(oud + gelezen);
    return gelezen > 0;
}

std::optional<std::string_view> InvoerLezer::volgendeRegel() {
    for (;;) {
        const std::size_t eind = buffer_.find('\n', gezocht_);
        if (eind != std::string::npos) {
            const std::string_view regel(buffer_.data() + begin_, eind - begin_);
            begin_ = gezocht_ = eind + 1;
            ++regelNummer_;
            return regel;
        }
        gezocht_ = buffer_.size();
        // Only the start of a line is left: it moves to the front, and the buffer stays small.
        if (begin_ > 0) {
            buffer_.erase(0, begin_);
            gezocht_ -= begin_;
            begin_ = 0;
        }
        if (!vul()) break;
    }
    if (begin_ == buffer_.size()) return std::nullopt;
    // The last line, without a line break.
    const std::string_view regel(buffer_.data() + begin_, buffer_.size() - begin_);
    begin_ = gezocht_ = buffer_.size();
    ++regelNummer_;
    return regel;
}

std::string InvoerLezer::rest() {
    // What is known to be left (a regular file, a stream in memory) is read into room for all of it
    // at once.
    if (fd_ >= 0) {
        if (const auto over = restVanBestand(fd_))
            buffer_.reserve(buffer_.size() + static_cast<std::size_t>(*over) + kBlok);
    } else if (const std::streamsize over = stroom_->rdbuf()->in_avail(); over > 0) {
        buffer_.reserve(buffer_.size() + static_cast<std::size_t>(over) + kBlok);
    }
    while (vul()) {
    }
    std::string uit = std::move(buffer_);
    if (begin_ > 0) uit.erase(0, begin_);
    buffer_.clear();
    begin_ = gezocht_ = 0;
    return uit;
}

std::size_t InvoerLezer::nietWit(std::size_t van) {
    for (;;) {
        for (; van < buffer_.size(); ++van)
            if (!wit(buffer_[van])) return van;
        if (!vul()) return std::string::npos;
    }
}

bool InvoerLezer::lijktNdjson() {
    const std::size_t begin = nietWit(begin_);
    if (begin == std::string::npos || buffer_[begin] != '{') return false;
    // The end of that object, by its brackets outside strings; a line break before it means the
    // object spans lines, as one indented JSON text does.
    std::size_t diepte = 0;
    bool inTekst = false, escape = false;
    std::size_t i = begin;
    for (;; ++i) {
        if (i == buffer_.size() && !vul()) return false;
        const char c = buffer_[i];
        if (c == '\n') return false;
        if (inTekst) {
            if (escape) {
                escape = false;
            } else if (c == '\\') {
                escape = true;
            } else if (c == '"') {
                inTekst = false;
            }
        } else if (c == '"') {
            inTekst = true;
        } else if (c == '{' || c == '[') {
            ++diepte;
        } else if ((c == '}' || c == ']') && --diepte == 0) {
            break;
        }
    }
    // Nothing but white space after it on its line, and more text on a later line.
    for (++i;; ++i) {
        if (i == buffer_.size() && !vul()) return false;
        const char c = buffer_[i];
        if (c == '\n') return nietWit(i + 1) != std::string::npos;
        if (!wit(c)) return false;
    }
}

} // namespace veltrano::cli
