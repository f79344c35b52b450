#include "rapport_afdruk.h"

#include "l10n/app_localizations.h"
#include "qt_tekst.h"
#include "thema.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

namespace veltrano::afdruk {

namespace {

// Font sizes in points: the report as large as its widest line allows within these bounds; a line
// still too long at the smallest size is broken.
constexpr double kGrootsteLetter = 10.0;
constexpr double kKleinsteLetter = 8.0;
constexpr double kKopLetter = 8.0;
// Room between the header or footer line and the report, in millimetres.
constexpr double kKopRuimteMm = 4.0;
// A heading block longer than this is not a heading.
constexpr int kLangsteKopBlok = 4;

bool isLeeg(const QString& regel) {
    return regel.trimmed().isEmpty();
}

// A line drawn with one rule character: "────", "════", "====".
bool isLijn(const QString& regel) {
    const QString kern = regel.trimmed();
    if (kern.size() < 3) return false;
    return std::all_of(kern.begin(), kern.end(), [&](QChar c) {
        return c == kern.front() && (c == QChar(0x2500) || c == QChar(0x2550) || c == QLatin1Char('='));
    });
}

// A rule of "═" or "=": the one around the report's title and its verdict.
bool isDubbeleLijn(const QString& regel) {
    return isLijn(regel) && regel.trimmed().front() != QChar(0x2500);
}

bool isTekst(const QStringList& regels, int i) {
    return i >= 0 && i < regels.size() && !isLeeg(regels[i]) && !isLijn(regels[i]);
}

bool isLijnOp(const QStringList& regels, int i) {
    return i >= 0 && i < regels.size() && isLijn(regels[i]);
}

// Letters, and none of them lower case: "SAMENVATTING", "VELTRANO REPORT", "FOUTEN:".
bool inHoofdletters(const QString& regel) {
    int letters = 0;
    for (QChar c : regel) {
        if (!c.isLetter()) continue;
        if (c.isLower()) return false;
        ++letters;
    }
    return letters >= 3;
}

// A text line that opens a block after an empty line: a heading ending in a colon, an upper-case
// heading, or the first line after a rule and an empty line (the name above each report of a project).
// Straight under a rule, only a heading ending in a colon opens a block (the first of a list of
// headings under a title); another line there is a row of the section above.
bool isKopStart(const QStringList& regels, int i) {
    const bool onderLijn = isLijnOp(regels, i - 1);
    if (!isTekst(regels, i) || (i > 0 && !isLeeg(regels[i - 1]) && !onderLijn)) return false;
    if (i + 1 >= regels.size() || isLeeg(regels[i + 1])) return false;
    const QString kern = regels[i].trimmed();
    if (onderLijn) return kern.endsWith(QLatin1Char(':'));
    if (kern.endsWith(QLatin1Char(':')) || inHoofdletters(kern)) return true;
    int vorige = i - 1;
    while (vorige >= 0 && isLeeg(regels[vorige]))
        --vorige;
    return isLijnOp(regels, vorige);
}

// A title with a rule above and below it.
bool isTitelTussenLijnen(const QStringList& regels, int i) {
    return isTekst(regels, i) && isLijnOp(regels, i - 1) && isLijnOp(regels, i + 1);
}

// Where the text of a broken line goes on: after a bullet, under the value of a padded label
// ("Toelichting               M > 1 …", "Project   : …"), or four places in from the line's own indent.
int hangendeInspringing(const QString& regel) {
    const int n = static_cast<int>(regel.size());
    int i = 0;
    while (i < n && regel[i] == QLatin1Char(' '))
        ++i;
    const int eigen = i;
    auto naBlanco = [&](int j) {
        while (j < n && regel[j] == QLatin1Char(' '))
            ++j;
        return j;
    };
    static const QString opsomtekens = QStringLiteral("•⚠✓✗-*");
    if (i + 1 < n && opsomtekens.contains(regel[i]) && regel[i + 1] == QLatin1Char(' '))
        return naBlanco(i + 1);
    const int dubbel = static_cast<int>(regel.indexOf(QStringLiteral("  "), i));
    if (dubbel > i) {
        int waarde = naBlanco(dubbel);
        if (waarde + 1 < n && regel[waarde] == QLatin1Char(':') && regel[waarde + 1] == QLatin1Char(' '))
            waarde = naBlanco(waarde + 1);
        if (waarde < n) return waarde;
    }
    return eigen + 4;
}

// The longest start of `tekst` that fits after `voor`; at least one character so that breaking always
// moves on, and never half of a surrogate pair.
int langstePassend(const QString& voor, const QString& tekst,
                   const std::function<bool(const QString&)>& past) {
    int laag = 0;
    int hoog = static_cast<int>(tekst.size());
    while (laag < hoog) {
        const int midden = (laag + hoog + 1) / 2;
        if (past(voor + tekst.left(midden))) {
            laag = midden;
        } else {
            hoog = midden - 1;
        }
    }
    if (laag > 0 && laag < tekst.size() && tekst[laag - 1].isHighSurrogate()) --laag;
    if (laag == 0) laag = tekst.size() > 1 && tekst[0].isHighSurrogate() ? 2 : 1;
    return std::min(laag, static_cast<int>(tekst.size()));
}

QFont monoLetter(double punten, bool vet) {
    QFont f = thema::monoFont(12, vet ? QFont::Bold : QFont::Normal);
    f.setPointSizeF(punten);
    return f;
}

QFont kopLetter() {
    QFont f = thema::font(12);
    f.setPointSizeF(kKopLetter);
    return f;
}

} // namespace

std::vector<RegelRol> rollen(const QStringList& regels) {
    const int n = static_cast<int>(regels.size());
    std::vector<RegelRol> uit(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        RegelRol& rol = uit[static_cast<std::size_t>(i)];
        rol.titel = isTitelTussenLijnen(regels, i) || isKopStart(regels, i);
        if (isLeeg(regels[i]) || i + 1 >= n || isLeeg(regels[i + 1])) continue;
        // The first row under a title stays with the second, so a title never has only one row under it.
        const bool eersteRijOnderTitel = isLijnOp(regels, i - 1) && isTitelTussenLijnen(regels, i - 2);
        rol.houdBijVolgende = isLijn(regels[i]) || isLijn(regels[i + 1]) || rol.titel || eersteRijOnderTitel;
    }
    // A title stays with the whole block it heads, down to the next empty line: the rows of a section,
    // the entries of a list under "FOUTEN:".
    auto houdBlokBijElkaar = [&](int van) {
        int j = van;
        while (j + 1 < n && !isLeeg(regels[j + 1]))
            ++j;
        for (int k = van; k < j; ++k)
            uit[static_cast<std::size_t>(k)].houdBijVolgende = true;
        return j; // the block's last line
    };
    for (int i = 0; i < n; ++i) {
        if (isTitelTussenLijnen(regels, i) || isKopStart(regels, i)) houdBlokBijElkaar(i);
    }
    // The verdict, a title between double rules, stays with the lists that follow it ("FOUTEN:",
    // "WAARSCHUWINGEN:"), the empty lines between them included.
    for (int i = 0; i < n; ++i) {
        if (!isTitelTussenLijnen(regels, i) || !isDubbeleLijn(regels[i + 1])) continue;
        int eind = i + 1;
        while (true) {
            int volgende = eind + 1;
            while (volgende < n && isLeeg(regels[volgende]))
                ++volgende;
            if (volgende >= n || volgende == eind + 1 || !isKopStart(regels, volgende) ||
                !regels[volgende].trimmed().endsWith(QLatin1Char(':')))
                break;
            for (int k = eind; k < volgende; ++k)
                uit[static_cast<std::size_t>(k)].houdBijVolgende = true;
            eind = houdBlokBijElkaar(volgende);
        }
    }
    // A heading block that runs into a rule ("2. Aanvoer", the report title, "Norm", "Datum", "════")
    // stays together as a whole.
    for (int i = 0; i < n; ++i) {
        if (!isKopStart(regels, i)) continue;
        int j = i + 1;
        while (j < n && j - i <= kLangsteKopBlok && isTekst(regels, j))
            ++j;
        if (!isLijnOp(regels, j) || j - i > kLangsteKopBlok) continue;
        for (int k = i; k < j; ++k)
            uit[static_cast<std::size_t>(k)].houdBijVolgende = true;
    }
    return uit;
}

QStringList breekAf(const QString& regel, const std::function<bool(const QString&)>& past) {
    if (past(regel)) return {regel};
    int inspring = hangendeInspringing(regel);
    // The indent takes at most half the line, or it shrinks.
    while (inspring > 0 && !past(QString(inspring * 2, QLatin1Char('m'))))
        inspring /= 2;
    const QString voorvoegsel(inspring, QLatin1Char(' '));

    QStringList stukken;
    QString voor;
    QString rest = regel;
    while (!rest.isEmpty()) {
        if (past(voor + rest)) {
            stukken << voor + rest;
            break;
        }
        const int passend = langstePassend(voor, rest, past);
        // Break at the last blank that still fits (or follows the last character that fits), but not
        // inside the line's own indent.
        int tekstBegin = 0;
        while (tekstBegin < rest.size() && rest[tekstBegin] == QLatin1Char(' '))
            ++tekstBegin;
        const int blanco = static_cast<int>(rest.left(passend + 1).lastIndexOf(QLatin1Char(' ')));
        QString stuk;
        if (blanco > tekstBegin) {
            stuk = rest.left(blanco);
            while (stuk.endsWith(QLatin1Char(' ')))
                stuk.chop(1);
            rest = rest.mid(blanco);
            while (rest.startsWith(QLatin1Char(' ')))
                rest.remove(0, 1);
        } else {
            stuk = rest.left(passend);
            rest = rest.mid(passend);
        }
        stukken << voor + stuk;
        voor = voorvoegsel;
    }
    return stukken;
}

std::vector<Pagina> verdeel(const std::vector<RegelMaat>& regels, int perPagina) {
    perPagina = std::max(1, perPagina);
    const int n = static_cast<int>(regels.size());
    auto maat = [&](int i) -> const RegelMaat& { return regels[static_cast<std::size_t>(i)]; };
    std::vector<Pagina> paginas;
    int i = 0;
    while (true) {
        while (i < n && maat(i).leeg)
            ++i;
        if (i >= n) break;
        const int begin = i;
        int gebruikt = 0;
        while (i < n && gebruikt + maat(i).hoogte <= perPagina) {
            gebruikt += maat(i).hoogte;
            ++i;
        }
        if (i == begin) {
            ++i; // taller than a page: a page of its own
        } else if (i < n) {
            int eind = i;
            while (eind > begin + 1 && maat(eind - 1).houdBijVolgende)
                --eind;
            if (!maat(eind - 1).houdBijVolgende) i = eind;
        }
        paginas.push_back({begin, i});
    }
    if (paginas.empty()) paginas.push_back({0, 0});
    return paginas;
}

void zetPapier(QPagedPaintDevice& apparaat) {
    apparaat.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                       QMarginsF(18, 12, 18, 12), QPageLayout::Millimeter));
}

bool drukAf(QPagedPaintDevice& apparaat, const Inhoud& inhoud, const Kop& kop, const AppLocalizations& t) {
    // The text in one part, or in two around the drawing.
    auto regelsVan = [](const QString& tekst) {
        QStringList regels = tekst.split(QLatin1Char('\n'));
        if (!regels.isEmpty() && regels.back().isEmpty()) regels.removeLast();
        return regels;
    };
    std::vector<QStringList> delen;
    if (inhoud.tekening) {
        delen = {regelsVan(inhoud.voor), regelsVan(inhoud.na)};
    } else {
        delen = {regelsVan(inhoud.voor + inhoud.na)};
    }

    QPainter p;
    if (!p.begin(&apparaat)) return false;
    // Coordinates in device pixels, the origin at the top left of the printable area.
    const QRectF vlak(0, 0, apparaat.width(), apparaat.height());
    const double mm = apparaat.logicalDpiY() / 25.4;

    // The size at which the report's own width just fits, within the bounds: the width of its rules,
    // or of its widest line when it has none. A line wider than that (a long name) wraps rather than
    // making the whole report smaller. Both parts are printed at the same size.
    const QFont proef = monoLetter(kGrootsteLetter, false);
    const QFontMetricsF proefMaat(proef, &apparaat);
    double breedste = 0;
    double breedsteLijn = 0;
    for (const QStringList& regels : delen) {
        for (const QString& regel : regels) {
            breedste = std::max(breedste, proefMaat.horizontalAdvance(regel));
            if (isLijn(regel)) breedsteLijn = std::max(breedsteLijn, proefMaat.horizontalAdvance(regel));
        }
    }
    if (breedsteLijn > 0) breedste = breedsteLijn;
    double punten = kGrootsteLetter;
    if (breedste > vlak.width())
        punten = std::max(kKleinsteLetter, kGrootsteLetter * vlak.width() / breedste);
    // A hair smaller, so that rounding in the metrics never pushes the widest line over the edge.
    punten = std::max(kKleinsteLetter, punten * 0.995);
    const QFont gewoon = monoLetter(punten, false);
    const QFont vet = monoLetter(punten, true);
    const QFontMetricsF gewoonMaat(gewoon, &apparaat);
    const QFontMetricsF vetMaat(vet, &apparaat);

    const QFont kopFont = kopLetter();
    const QFontMetricsF kopMaat(kopFont, &apparaat);
    const double kopHoogte = kopMaat.height();
    const double bovenRapport = kopHoogte + kKopRuimteMm * mm;
    const double onderRapport = vlak.height() - kopHoogte - kKopRuimteMm * mm;
    const double regelHoogte = gewoonMaat.lineSpacing();
    const int perPagina = static_cast<int>((onderRapport - bovenRapport) / regelHoogte);
    const QRectF rapportVlak(0, bovenRapport, vlak.width(), onderRapport - bovenRapport);

    // Each part laid out on its own pages.
    struct Deel {
        std::vector<RegelRol> rol;
        std::vector<QStringList> gebroken;
        std::vector<Pagina> paginas;
    };
    std::vector<Deel> opgemaakt;
    for (const QStringList& regels : delen) {
        Deel deel;
        deel.rol = rollen(regels);
        std::vector<RegelMaat> maten;
        for (int i = 0; i < regels.size(); ++i) {
            const RegelRol& rol = deel.rol[static_cast<std::size_t>(i)];
            const QFontMetricsF& fm = rol.titel ? vetMaat : gewoonMaat;
            deel.gebroken.push_back(breekAf(
                regels[i], [&](const QString& s) { return fm.horizontalAdvance(s) <= vlak.width(); }));
            maten.push_back(
                {static_cast<int>(deel.gebroken.back().size()), isLeeg(regels[i]), rol.houdBijVolgende});
        }
        deel.paginas = verdeel(maten, perPagina);
        // Around a drawing, a part without text takes no page.
        const bool leeg = std::all_of(regels.begin(), regels.end(), isLeeg);
        if (leeg && delen.size() > 1) deel.paginas.clear();
        opgemaakt.push_back(std::move(deel));
    }

    // The pages in their order: a part's page, or (deel -1) a page of the drawing.
    struct Blad {
        int deel;
        int pagina;
    };
    std::vector<Blad> bladen;
    for (std::size_t i = 0; i < opgemaakt[0].paginas.size(); ++i)
        bladen.push_back({0, static_cast<int>(i)});
    // The drawing's pages in logical pixels whatever the device's resolution.
    const double tekenEenheid = apparaat.logicalDpiX() / afdruk::TekeningPaginas::eenhedenPerInch;
    const QRectF tekenVlak(QPointF(0, 0), rapportVlak.size() / tekenEenheid);
    if (inhoud.tekening) {
        const int tekeningPaginas = std::max(1, inhoud.tekening->aantalPaginas(tekenVlak.size()));
        for (int i = 0; i < tekeningPaginas; ++i)
            bladen.push_back({-1, i});
        for (std::size_t i = 0; i < opgemaakt[1].paginas.size(); ++i)
            bladen.push_back({1, static_cast<int>(i)});
    }

    QString kopLinks = qs(t.afdrukAppNaam());
    for (const QString& deel : {kop.profiel, kop.project})
        if (!deel.isEmpty()) kopLinks += QStringLiteral("  ·  ") + deel;
    const double datumBreedte = kopMaat.horizontalAdvance(kop.datum);
    const QString kopTekst =
        kopMaat.elidedText(kopLinks, Qt::ElideRight, vlak.width() - datumBreedte - 6 * mm);
    const double lijnDikte = std::max(1.0, 0.25 * mm);

    for (std::size_t nr = 0; nr < bladen.size(); ++nr) {
        if (nr > 0 && !apparaat.newPage()) return false;
        p.setClipping(false);
        // Header: the application, profile and project on the left, the date on the right, a thin rule.
        p.setFont(kopFont);
        p.setPen(thema::kleur::opOppervlakVariant);
        p.drawText(QPointF(0, kopMaat.ascent()), kopTekst);
        p.drawText(QPointF(vlak.width() - datumBreedte, kopMaat.ascent()), kop.datum);
        p.fillRect(QRectF(0, kopHoogte + 1.2 * mm, vlak.width(), lijnDikte), thema::kleur::omlijningVariant);
        // Footer: the page number, centred.
        const QString voet = qs(t.paginaVan(static_cast<int>(nr) + 1, static_cast<int>(bladen.size())));
        p.drawText(
            QPointF((vlak.width() - kopMaat.horizontalAdvance(voet)) / 2, vlak.height() - kopMaat.descent()),
            voet);

        // A line taller than the page (never in practice) is cut at the footer rather than drawn over it;
        // the drawing stays within the same area.
        p.setClipRect(rapportVlak);
        const Blad blad = bladen[nr];
        if (blad.deel < 0) {
            p.save();
            p.translate(rapportVlak.topLeft());
            p.scale(tekenEenheid, tekenEenheid);
            inhoud.tekening->tekenPagina(p, blad.pagina, tekenVlak);
            p.restore();
            continue;
        }
        const Deel& deel = opgemaakt[static_cast<std::size_t>(blad.deel)];
        const Pagina& pagina = deel.paginas[static_cast<std::size_t>(blad.pagina)];
        p.setPen(thema::kleur::opOppervlak);
        double y = bovenRapport;
        for (int i = pagina.begin; i < pagina.eind; ++i) {
            const bool titel = deel.rol[static_cast<std::size_t>(i)].titel;
            p.setFont(titel ? vet : gewoon);
            for (const QString& stuk : deel.gebroken[static_cast<std::size_t>(i)]) {
                p.drawText(QPointF(0, y + gewoonMaat.ascent()), stuk);
                y += regelHoogte;
            }
        }
    }
    return p.end();
}

QByteArray pdf(const Inhoud& rapport, const Kop& kop, const QString& titel, const AppLocalizations& t) {
    QByteArray inhoud;
    {
        QBuffer buffer(&inhoud);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter schrijver(&buffer);
        schrijver.setTitle(titel);
        schrijver.setCreator(qs(t.afdrukAppNaam()));
        zetPapier(schrijver);
        if (!drukAf(schrijver, rapport, kop, t)) return {};
    }
    return inhoud;
}

} // namespace veltrano::afdruk
