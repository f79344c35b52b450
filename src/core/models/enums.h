#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace veltrano {

// The closed vocabularies of cable sizing. Each value has a position (its underlying value), an
// identifier (the text stored in JSON) and a fixed display text, the same in both languages.

enum class Systeemtype { ac1Fase, ac3Fase, dc2Draad, dcAarde };
enum class Leggingswijze { a1, a2, b1, b2, c, d1, d2, e, f, g };
enum class Geleidermateriaal { koper, aluminium };
enum class Isolatiemateriaal { pvc, xlpe, epr };
enum class BeveiligingType { mcbB, mcbC, mcbD, handmatig, gg02, gg04, gg1, gg5 };
enum class Aardingsstelsel { tnS, tnC, tnCS, tt, it };

template <class E> struct EnumWaarde {
    E waarde;
    std::string_view identifier;
    std::string_view omschrijving;
};

template <class E> struct EnumTabel;

template <> struct EnumTabel<Systeemtype> {
    static constexpr std::array<EnumWaarde<Systeemtype>, 4> waarden{{
        {Systeemtype::ac1Fase, "ac1Fase", "AC 1-fase (L + N)"},
        {Systeemtype::ac3Fase, "ac3Fase", "AC 3-fase (3L + PE)"},
        {Systeemtype::dc2Draad, "dc2Draad", "DC 2-draad (+ / −)"},
        {Systeemtype::dcAarde, "dcAarde", "DC met aardretour"},
    }};
};

template <> struct EnumTabel<Leggingswijze> {
    static constexpr std::array<EnumWaarde<Leggingswijze>, 10> waarden{{
        {Leggingswijze::a1, "a1", "A1  — In isolerende buis, ingebouwd in thermisch isolerende wand"},
        {Leggingswijze::a2, "a2", "A2  — In isolerende buis, ingebouwd in gemetselde wand"},
        {Leggingswijze::b1, "b1", "B1  — In kabelkanaal/buis op/in wand (meerkabelig)"},
        {Leggingswijze::b2, "b2", "B2  — In kabelkanaal/buis op/in wand (eénkabelig)"},
        {Leggingswijze::c, "c", "C   — Aanliggend aan wand/plafond (direct op oppervlak)"},
        {Leggingswijze::d1, "d1", "D1  — Direct ingegraven (in grond)"},
        {Leggingswijze::d2, "d2", "D2  — In buis ingegraven"},
        {Leggingswijze::e, "e", "E   — In vrije lucht (1 D van oppervlak)"},
        {Leggingswijze::f, "f", "F   — Op kabelgoot (touching)"},
        {Leggingswijze::g, "g", "G   — Op kabelgoot (spaced, 1 D)"},
    }};
};

template <> struct EnumTabel<Geleidermateriaal> {
    static constexpr std::array<EnumWaarde<Geleidermateriaal>, 2> waarden{{
        {Geleidermateriaal::koper, "koper", "Cu"},
        {Geleidermateriaal::aluminium, "aluminium", "Al"},
    }};
};

template <> struct EnumTabel<Isolatiemateriaal> {
    static constexpr std::array<EnumWaarde<Isolatiemateriaal>, 3> waarden{{
        {Isolatiemateriaal::pvc, "pvc", "PVC"},
        {Isolatiemateriaal::xlpe, "xlpe", "XLPE"},
        {Isolatiemateriaal::epr, "epr", "EPR"},
    }};
};

template <> struct EnumTabel<BeveiligingType> {
    static constexpr std::array<EnumWaarde<BeveiligingType>, 8> waarden{{
        {BeveiligingType::mcbB, "mcbB", "MCB type B  (Ia = 5×In)"},
        {BeveiligingType::mcbC, "mcbC", "MCB type C  (Ia = 10×In)"},
        {BeveiligingType::mcbD, "mcbD", "MCB type D  (Ia = 20×In)"},
        {BeveiligingType::handmatig, "handmatig", "Handmatig  (Ia direct invoeren)"},
        {BeveiligingType::gg02, "gg02", "gG patroon  (t ≤ 0,2 s)"},
        {BeveiligingType::gg04, "gg04", "gG patroon  (t ≤ 0,4 s)"},
        {BeveiligingType::gg1, "gg1", "gG patroon  (t ≤ 1 s)"},
        {BeveiligingType::gg5, "gg5", "gG patroon  (t ≤ 5 s)"},
    }};
};

template <> struct EnumTabel<Aardingsstelsel> {
    static constexpr std::array<EnumWaarde<Aardingsstelsel>, 5> waarden{{
        {Aardingsstelsel::tnS, "tnS", "TN-S  (aparte N en PE door het gehele stelsel)"},
        {Aardingsstelsel::tnC, "tnC", "TN-C  (gecombineerde PEN-geleider)"},
        {Aardingsstelsel::tnCS, "tnCS", "TN-C-S  (PEN in voeding, daarna N+PE gescheiden)"},
        {Aardingsstelsel::tt, "tt", "TT  (aparte aard verbruiker)"},
        {Aardingsstelsel::it, "it", "IT  (isolé of hoge impedantie aarding)"},
    }};
};

template <class E> constexpr int positie(E e) {
    return static_cast<int>(e);
}

template <class E> constexpr std::string_view identifier(E e) {
    return EnumTabel<E>::waarden[static_cast<std::size_t>(e)].identifier;
}

template <class E> constexpr std::string_view omschrijving(E e) {
    return EnumTabel<E>::waarden[static_cast<std::size_t>(e)].omschrijving;
}

// Every value of the enumeration, in position order.
template <class E> constexpr auto alleWaarden() {
    constexpr auto& tabel = EnumTabel<E>::waarden;
    std::array<E, tabel.size()> uit{};
    for (std::size_t i = 0; i < tabel.size(); ++i)
        uit[i] = tabel[i].waarde;
    return uit;
}

// The first value whose identifier equals the text, or nothing.
template <class E> constexpr std::optional<E> vanIdentifier(std::string_view tekst) {
    for (const auto& w : EnumTabel<E>::waarden) {
        if (w.identifier == tekst) return w.waarde;
    }
    return std::nullopt;
}

// Multiple of the rated current at which an MCB trips instantly; 1 for a typed I_a, 0 for gG fuses.
double iaFactor(BeveiligingType type);

// Minimum current that makes the device trip within its time class.
double berekenIa(BeveiligingType type, double inA);

// Short code of an earthing system: its description up to the first double blank ("TN-C-S").
std::string_view code(Aardingsstelsel stelsel);

constexpr bool isIngegraven(Leggingswijze legging) {
    return legging == Leggingswijze::d1 || legging == Leggingswijze::d2;
}

// Earthing systems whose fault protection needs a device of its own instead of the overcurrent
// protection: an RCD for TT, earth-fault monitoring for IT.
constexpr bool foutbeschermingApart(Aardingsstelsel stelsel) {
    return stelsel == Aardingsstelsel::tt || stelsel == Aardingsstelsel::it;
}

constexpr bool isAc(Systeemtype systeem) {
    return systeem == Systeemtype::ac1Fase || systeem == Systeemtype::ac3Fase;
}

// Short-circuit duration (ms) a protective device clears a fault in: 100 ms for MCBs, the time class
// of a gG fuse; nothing for a tripping current typed by hand.
std::optional<double> kortsluitduurMs(BeveiligingType type);

} // namespace veltrano
