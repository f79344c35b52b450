#pragma once

#include "klok.h"
#include "models/invoer.h"
#include "sqlite_opslag.h"
#include "voorkeur_opslag.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace veltrano::test {

// A fresh folder under the system's temporary folder, removed with everything in it afterwards.
class TijdelijkeMap {
public:
    TijdelijkeMap();
    ~TijdelijkeMap();
    TijdelijkeMap(const TijdelijkeMap&) = delete;
    TijdelijkeMap& operator=(const TijdelijkeMap&) = delete;

    const std::filesystem::path& pad() const { return pad_; }

private:
    std::filesystem::path pad_;
};

// 2026-03-08T14:05:09.120000 local time, with a matching epoch value.
inline LokaleTijd startMoment() {
    using namespace std::chrono;
    return local_days{year{2026} / March / 8} + hours{14} + minutes{5} + seconds{9} + milliseconds{120};
}
inline constexpr std::int64_t startEpochMicros = 1772975109120000;

// A clock that moves on by a fixed step at every reading. Copies of klok() share the same time.
class NepKlok {
public:
    explicit NepKlok(std::chrono::microseconds stap = std::chrono::seconds{1})
        : staat_(std::make_shared<Staat>(Staat{{startEpochMicros, startMoment()}, stap})) {}

    Klok klok() const {
        return [s = staat_] {
            Tijdstip t = s->nu;
            s->nu.epochMicros += s->stap.count();
            s->nu.lokaal += s->stap;
            return t;
        };
    }
    // The moment the next reading will give.
    Tijdstip volgende() const { return staat_->nu; }
    void zetStap(std::chrono::microseconds stap) { staat_->stap = stap; }

private:
    struct Staat {
        Tijdstip nu;
        std::chrono::microseconds stap;
    };
    std::shared_ptr<Staat> staat_;
};

// The default input with some fields changed: invoerMet([](InvoerWijziging& w) { w.stroomA = 80; }).
template <class Zet> Invoer invoerMet(Zet zet, const Invoer& basis = Invoer{}) {
    InvoerWijziging w;
    zet(w);
    return basis.copyWith(w);
}

// The real SQLite store on a data file in a folder of its own, whose writes can be made to fail, to
// see what a store does when a save fails. Counts the writes that went through.
class FalendeOpslag : public VoorkeurOpslag {
public:
    FalendeOpslag();
    ~FalendeOpslag() override;

    bool faalt = false;
    bool leesFaalt = false;
    int schrijfacties = 0;
    int leesacties = 0;

    std::optional<std::string> lees(const std::string& sleutel) override;
    void schrijf(const std::string& sleutel, const std::string& waarde) override;
    void verwijder(const std::string& sleutel) override;

    // Every key with its text, read from the file.
    std::map<std::string, std::string> inhoud() const;
    const std::filesystem::path& bestand() const;

private:
    TijdelijkeMap map_;
    std::unique_ptr<SqliteOpslag> echt_;
};

// A file system layer for SQLite over the system's own, registered under a name of its own for its
// lifetime, that fails as a full disk fails (every write or growth of a file: "database or disk is
// full") or opens every file for reading only, as for a file the user may not write. Pass naam() to
// SqliteOpslag.
class ProefSchijf {
public:
    ProefSchijf();
    ~ProefSchijf();
    ProefSchijf(const ProefSchijf&) = delete;
    ProefSchijf& operator=(const ProefSchijf&) = delete;

    const std::string& naam() const { return naam_; }

    bool vol = false;
    bool alleenLezen = false;
    // Writes that failed because the disk was full.
    int geweigerd = 0;

    // What SQLite is handed (defined where the layer is).
    struct Laag;

private:
    std::string naam_;
    std::unique_ptr<Laag> laag_;
};

} // namespace veltrano::test
