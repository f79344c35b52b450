#include "weergave.h"

#include "data/catalogus.h"
#include "qt_tekst.h"
#include "util/getal_format.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <cmath>
#include <vector>

namespace veltrano::weergave {

QString getal(double waarde, int decimalen) {
    return qs(vast(waarde, decimalen));
}

QString metTeken(double waarde, int decimalen) {
    QString tekst = getal(waarde, decimalen);
    return waarde >= 0 ? QStringLiteral("+") + tekst : tekst;
}

QString impedantie(double ohm) {
    if (std::isnan(ohm) || ohm >= 1) return getal(ohm, 4) + QStringLiteral(" Ω");
    return getal(ohm * 1000, 2) + QStringLiteral(" mΩ");
}

QString stroom(double ampere) {
    if (ampere >= 1000) return getal(ampere / 1000, 2) + QStringLiteral(" kA");
    return getal(ampere, 0) + QStringLiteral(" A");
}

QString benutting(double fractie) {
    if (std::isnan(fractie)) return QStringLiteral("—");
    const double procent = fractie * 100;
    // What would be written with four whole digits is past any reading of the bar.
    if (!(procent < 999.95)) return QStringLiteral("> 999.9%");
    return getal(procent, 1) + QLatin1Char('%');
}

QString doorsnede(double mm2) {
    return qs(kaal(mm2)) + QStringLiteral(" mm²");
}

QString leggingCode(Leggingswijze legging) {
    std::string_view tekst = omschrijving(legging);
    return qs(tekst.substr(0, tekst.find("  ")));
}

QString singelConfiguratie(const AppLocalizations& t, Systeemtype systeem, int geleidersPerKring) {
    if (!isAc(systeem)) return {};
    return qs(t.geleidersPerKringTekst(geleidersPerKring)) + qs(geleidersSuffix(systeem, geleidersPerKring));
}

QString grenzen(double min, std::optional<double> max) {
    QString van = qs(doorsnedeLabel(min));
    if (!max) return QStringLiteral("≥ ") + van;
    return van + QStringLiteral(" – ") + qs(doorsnedeLabel(*max));
}

namespace {

constexpr QChar woordVerbinder(0x2060);
constexpr QChar vasteSpatie(0x00A0);
constexpr QChar breekpunt(0x200B);

// A number, perhaps after an opening bracket: "2500.00", "(70", "-2.5".
bool isGetal(const QString& woord) {
    static const QRegularExpression vorm(QStringLiteral(R"(^[(\[]?[-+−]?\d+([.,]\d+)*$)"));
    return vorm.match(woord).hasMatch();
}

// A reference that belongs to the word before it: it starts with a digit ("60949)", "52.E.1)"), or it
// holds a digit and a point ("B.52.20").
bool isVerwijzing(const QString& woord) {
    static const QRegularExpression begintMetCijfer(QStringLiteral(R"(^[(\[]?\d)"));
    static const QRegularExpression cijferEnPunt(QStringLiteral(R"(^(?=.*\d)(?=.*\.).*$)"));
    return begintMetCijfer.match(woord).hasMatch() || cijferEnPunt.match(woord).hasMatch();
}

// The word with a joiner at every place where it could otherwise be broken.
QString zonderBreuk(const QString& woord) {
    QTextBoundaryFinder grens(QTextBoundaryFinder::Line, woord);
    QString uit;
    uit.reserve(woord.size() + 4);
    qsizetype vorige = 0;
    for (qsizetype plek = grens.toNextBoundary(); plek > 0 && plek < woord.size();
         plek = grens.toNextBoundary()) {
        uit += woord.mid(vorige, plek - vorige);
        uit += woordVerbinder;
        vorige = plek;
    }
    uit += woord.mid(vorige);
    return uit;
}

} // namespace

QString afbrekenBijSpaties(const QString& tekst) {
    // The text as words and the runs of blanks between them.
    struct Stuk {
        QString tekst;
        bool blanco;
    };
    std::vector<Stuk> stukken;
    for (QChar c : tekst) {
        const bool blanco = c == u' ';
        if (stukken.empty() || stukken.back().blanco != blanco) stukken.push_back({QString(), blanco});
        stukken.back().tekst += c;
    }
    QString uit;
    uit.reserve(tekst.size() + 8);
    for (std::size_t i = 0; i < stukken.size(); ++i) {
        const Stuk& stuk = stukken[i];
        if (!stuk.blanco) {
            uit += zonderBreuk(stuk.tekst);
            continue;
        }
        const bool tussenWoorden = i > 0 && i + 1 < stukken.size();
        if (stuk.tekst.size() == 1 && tussenWoorden &&
            (isGetal(stukken[i - 1].tekst) || isVerwijzing(stukken[i + 1].tekst))) {
            uit += vasteSpatie;
        } else {
            uit += stuk.tekst;
        }
    }
    return uit;
}

namespace {

// A word that does not fit on a line: a break point between every two characters, so that the label
// fills each line before it breaks (never between the halves of one character).
QString overalBreekbaar(const QString& woord) {
    QString uit;
    uit.reserve(woord.size() * 2);
    for (qsizetype i = 0; i < woord.size(); ++i) {
        const QChar c = woord.at(i);
        const bool deelVanVorige = c.isLowSurrogate() || c.category() == QChar::Mark_NonSpacing ||
                                   c.category() == QChar::Mark_SpacingCombining ||
                                   c.category() == QChar::Mark_Enclosing;
        if (i > 0 && !deelVanVorige) uit += breekpunt;
        uit += c;
    }
    return uit;
}

// A part held together that is wider than the label: broken at as few of its joined blanks as needed,
// keeping together what fits from its end (the value and unit, the reference) first. A single word
// that is wider than the label may break anywhere.
QString losgemaakt(const QString& deel, const QFontMetrics& maat, int breedte) {
    const QStringList woorden = deel.split(vasteSpatie);
    QStringList groepen;
    QString groep;
    for (qsizetype i = woorden.size() - 1; i >= 0; --i) {
        const QString& woord = woorden.at(i);
        if (maat.horizontalAdvance(woord) > breedte) {
            if (!groep.isEmpty()) groepen.prepend(groep);
            groepen.prepend(overalBreekbaar(woord));
            groep.clear();
            continue;
        }
        const QString samen = groep.isEmpty() ? woord : woord + vasteSpatie + groep;
        if (groep.isEmpty() || maat.horizontalAdvance(samen) <= breedte) {
            groep = samen;
        } else {
            groepen.prepend(groep);
            groep = woord;
        }
    }
    if (!groep.isEmpty()) groepen.prepend(groep);
    return groepen.join(u' ');
}

} // namespace

QString afbrekenBijSpaties(const QString& tekst, const QFontMetrics& maat, int breedte) {
    const QString voorkeur = afbrekenBijSpaties(tekst);
    if (breedte <= 0) return voorkeur;
    QString uit;
    uit.reserve(voorkeur.size() + 8);
    const QStringList delen = voorkeur.split(u' ');
    for (qsizetype i = 0; i < delen.size(); ++i) {
        if (i > 0) uit += u' ';
        const QString& deel = delen.at(i);
        uit += maat.horizontalAdvance(deel) > breedte ? losgemaakt(deel, maat, breedte) : deel;
    }
    return uit;
}

} // namespace veltrano::weergave
