#include "invoer_lezer.h"

#include "gedeeld.h"
#include "json_vorm.h"
#include "ruwe_invoer.h"
#include "util/grote_paginas.h"

#include <cerrno>
#include <cstring>
#include <iostream>

namespace veltrano::cli {

namespace {

// Read at a time; also the bound of the buffer, apart from a line longer than this.
constexpr std::size_t kBlok = 64 * 1024;

// Whether a JSON text may start with the character: a value, or a byte order mark.
bool jsonBegin(char c) {
    return c == '{' || c == '[' || c == '"' || c == '-' || (c >= '0' && c <= '9') || c == 't' || c == 'f' ||
           c == 'n' || static_cast<unsigned char>(c) == 0xEF;
}

} // namespace

std::string alsGrootte(std::size_t bytes) {
    if (bytes % (std::size_t{1} << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    if (bytes % (std::size_t{1} << 10) == 0) return std::to_string(bytes >> 10) + " KiB";
    return std::to_string(bytes) + " bytes";
}

RegelTeLang::RegelTeLang(const std::string& bron, std::size_t regel)
    : GebruiksFout(bron + ": line " + std::to_string(regel) + " is longer than " +
                   alsGrootte(kMaxRegelBytes) + ", the most a line may hold"),
      regel_(regel) {}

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
    if (codering_ == Codering::windows1252) naarUtf8Vanaf(buffer_, oud);
    return gelezen > 0;
}

std::optional<std::string_view> InvoerLezer::volgendeRegel() {
    for (;;) {
        const std::size_t eind = buffer_.find('\n', gezocht_);
        if (eind != std::string::npos) {
            if (eind - begin_ > kMaxRegelBytes) throw RegelTeLang(naam_, regelNummer_ + 1);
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
        if (buffer_.size() > kMaxRegelBytes) throw RegelTeLang(naam_, regelNummer_ + 1);
        if (!vul()) break;
    }
    if (begin_ == buffer_.size()) return std::nullopt;
    if (buffer_.size() - begin_ > kMaxRegelBytes) throw RegelTeLang(naam_, regelNummer_ + 1);
    // The last line, without a line break.
    const std::string_view regel(buffer_.data() + begin_, buffer_.size() - begin_);
    begin_ = gezocht_ = buffer_.size();
    ++regelNummer_;
    return regel;
}

bool InvoerLezer::leesMeer() {
    if (begin_ > 0) {
        buffer_.erase(0, begin_);
        begin_ = gezocht_ = 0;
    }
    return vul();
}

bool InvoerLezer::vulGeheel() {
    if (buffer_.size() - begin_ > kMaxGeheelBytes) teGroot();
    return vul();
}

void InvoerLezer::teGroot() const {
    throw GebruiksFout(naam_ + " is larger than " + alsGrootte(kMaxGeheelBytes) +
                       ", the most that is read at once");
}

std::size_t InvoerLezer::bekendOver() const {
    if (fd_ >= 0) {
        if (const auto over = restVanBestand(fd_)) return static_cast<std::size_t>(*over);
        return 0;
    }
    const std::streamsize n = stroom_->rdbuf()->in_avail();
    return n > 0 ? static_cast<std::size_t>(n) : 0;
}

std::string InvoerLezer::rest() {
    // What is known to be left (a regular file, a stream in memory) is read into room for all of it
    // at once.
    const std::size_t over = bekendOver();
    if (buffer_.size() - begin_ + over > kMaxGeheelBytes) teGroot();
    if (over > 0) {
        buffer_.reserve(buffer_.size() + over + kBlok);
        // A large file is then read in huge pages, which take a fraction of the page faults.
        vraagGrotePaginas(buffer_.data(), buffer_.capacity());
    }
    while (vulGeheel()) {
    }
    if (buffer_.size() - begin_ > kMaxGeheelBytes) teGroot();
    std::string uit = std::move(buffer_);
    if (begin_ > 0) uit.erase(0, begin_);
    buffer_.clear();
    begin_ = gezocht_ = 0;
    return uit;
}

std::string InvoerLezer::restJson() {
    if (buffer_.size() - begin_ + bekendOver() > kMaxGeheelBytes) teGroot();
    if (const auto c = eersteTeken(); c && !jsonBegin(*c)) {
        std::string uit = buffer_.substr(begin_);
        begin_ = gezocht_ = buffer_.size();
        return uit;
    }
    return rest();
}

std::optional<char> InvoerLezer::eersteTeken() {
    const std::size_t plek = nietWit(begin_);
    if (plek == std::string::npos) return std::nullopt;
    return buffer_[plek];
}

std::size_t InvoerLezer::nietWit(std::size_t van) {
    for (;;) {
        for (; van < buffer_.size(); ++van)
            if (!wit(buffer_[van])) return van;
        if (!vulGeheel()) return std::string::npos;
    }
}

bool InvoerLezer::lijktNdjson() {
    const std::size_t begin = nietWit(begin_);
    if (begin == std::string::npos || buffer_[begin] != '{') return false;
    // The end of that object, by its brackets outside strings; a line break before it means the
    // object spans lines, as one indented JSON text does.
    JsonVorm vorm;
    std::size_t i = begin;
    for (;; ++i) {
        if (i == buffer_.size() && !vulGeheel()) return false;
        const char c = buffer_[i];
        if (c == '\n') return false;
        if (vorm.stap(c) == JsonVorm::Stap::dicht && vorm.diepte() == 0) break;
    }
    // Nothing but white space after it on its line, and more text on a later line.
    for (++i;; ++i) {
        if (i == buffer_.size() && !vulGeheel()) return false;
        const char c = buffer_[i];
        if (c == '\n') return nietWit(i + 1) != std::string::npos;
        if (!wit(c)) return false;
    }
}

} // namespace veltrano::cli
