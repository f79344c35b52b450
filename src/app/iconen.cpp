/*
 * Builds QIcons that draw named icons from an icon font, choosing on each paint among three ways.
 * The glyph outline is read from the raw font through a compiled name-to-code-point table. Without
 * a table, the name is drawn as text in the registered font family. Otherwise simple hand-drawn
 * shapes are used. laadFont loads the fonts once, and only when the font is embedded as a Qt
 * resource. Pixmaps are cached across all icons by name, colour, size, scale and mode.
 */
#include "iconen.h"

#include "thema.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRawFont>
#include <QTransform>
#include <algorithm>
#include <optional>
#include <string_view>

#ifdef VELTRANO_ICOONFONT_INGEBED
// Q_INIT_RESOURCE registers the resources named iconen, and the macro is used outside any
// namespace.
static void initIcoonResources() {
    Q_INIT_RESOURCE(iconen);
}
#endif

namespace veltrano::iconen {

namespace {

// The icon font as the system's font configuration knows it, for drawing a name as a ligature;
// registered only when the code point table is missing.
QString& fontFamilie() {
    static QString familie;
    return familie;
}

// The icon font read straight from its data.
QRawFont& ruweFont() {
    static QRawFont font;
    return font;
}

struct Codepunt {
    std::string_view naam;
    char32_t codepunt;
};

// Every icon name with its code point, sorted by name.
constexpr Codepunt kCodepunten[] = {
#ifdef VELTRANO_ICOON_CODEPUNTEN
#include "icoon_codepunten.inc"
#else
    {"", 0},
#endif
};

// Without a compiled table the only entry has code point 0, which is what this tells apart.
constexpr bool heeftCodepunten() {
    return kCodepunten[0].codepunt != 0;
}
// codepuntVan searches with lower_bound, which needs this order; an unsorted table fails to
// compile instead of silently missing names.
static_assert(std::is_sorted(std::begin(kCodepunten), std::end(kCodepunten),
                             [](const Codepunt& a, const Codepunt& b) { return a.naam < b.naam; }),
              "the code point table must be sorted by name");

// Binary search by the name's Latin-1 bytes; lower_bound lands on the first entry not less than
// the name, so an exact match must still be checked.
std::optional<char32_t> codepuntVan(const QString& naam) {
    const QByteArray latin = naam.toLatin1();
    const std::string_view gezocht(latin.constData(), static_cast<std::size_t>(latin.size()));
    const auto* eind = std::end(kCodepunten);
    const auto* gevonden = std::lower_bound(std::begin(kCodepunten), eind, gezocht,
                                            [](const Codepunt& c, std::string_view n) { return c.naam < n; });
    if (gevonden == eind || gevonden->naam != gezocht) return std::nullopt;
    return gevonden->codepunt;
}

// The size the glyph outlines are read at; they are scaled to the size asked for.
constexpr qreal kOntwerpGrootte = 96;

// Tried once: later calls only report whether the first attempt set a family. Without the embedded
// font it never registers anything and returns false.
bool registreerFont() {
    static bool geprobeerd = false;
    if (geprobeerd) return !fontFamilie().isEmpty();
    geprobeerd = true;
#ifdef VELTRANO_ICOONFONT_INGEBED
    int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/MaterialIcons-Regular.ttf"));
    if (id >= 0) {
        QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty()) fontFamilie() = families.first();
    }
#endif
    return !fontFamilie().isEmpty();
}

// The glyph of the icon, or nothing when the table does not name it.
std::optional<quint32> glyphVan(const QString& naam) {
    const QRawFont& font = ruweFont();
    const auto cp = codepuntVan(naam);
    if (!cp || !font.isValid()) return std::nullopt;
    // The code point becomes one or two UTF-16 units; the lookup must return exactly one glyph,
    // and index 0, the font's missing glyph, counts as not found.
    const QString teken = QString::fromUcs4(&*cp, 1);
    quint32 glyph = 0;
    int aantal = 1;
    if (!font.glyphIndexesForChars(teken.constData(), teken.size(), &glyph, &aantal) || aantal != 1 ||
        glyph == 0)
        return std::nullopt;
    return glyph;
}

QHash<QString, QPixmap>& pixmapCache() {
    static QHash<QString, QPixmap> cache;
    return cache;
}

class FontIcoonEngine final : public QIconEngine {
public:
    FontIcoonEngine(QString naam, QColor kleur) : naam_(std::move(naam)), kleur_(std::move(kleur)) {}

    // Order of preference: the outline glyph, then text in the registered family (only without a
    // table), then the drawn fallback.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        QColor k = kleur_;
        if (mode == QIcon::Disabled) k.setAlphaF(0.38f);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setRenderHint(QPainter::TextAntialiasing);
        // The icon is drawn in the largest centred square: a 40x24 rect gives a 24-pixel side
        // starting 8 pixels in.
        int zijde = std::min(rect.width(), rect.height());
        QRect vak(rect.x() + (rect.width() - zijde) / 2, rect.y() + (rect.height() - zijde) / 2, zijde,
                  zijde);
        if (const auto glyph = glyphVan(naam_)) {
            tekenGlyph(painter, *glyph, vak, k);
        } else if (!heeftCodepunten() && registreerFont()) {
            QFont f(fontFamilie());
            f.setPixelSize(zijde);
            painter->setFont(f);
            painter->setPen(k);
            painter->drawText(vak, Qt::AlignCenter, naam_);
        } else {
            tekenZonderFont(painter, QRectF(vak), k);
        }
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        // Shaping a ligature name into its glyph is far slower than copying a pixmap, and the same
        // icons are drawn again and again (every row's button, every repaint).
        const QString sleutel = QStringLiteral("%1|%2|%3x%4|%5|%6")
                                    .arg(naam_)
                                    .arg(kleur_.rgba())
                                    .arg(size.width())
                                    .arg(size.height())
                                    .arg(scale)
                                    .arg(static_cast<int>(mode));
        auto& cache = pixmapCache();
        if (const auto gevonden = cache.constFind(sleutel); gevonden != cache.constEnd()) return *gevonden;
        // The pixmap is allocated in device pixels but painted in logical ones: size 24 at scale 2
        // gives a 48x48 pixmap drawn as 24x24.
        QPixmap pm(size * scale);
        pm.setDevicePixelRatio(scale);
        pm.fill(Qt::transparent);
        {
            QPainter p(&pm);
            paint(&p, QRect(QPoint(0, 0), size), mode, state);
        }
        // Past 512 entries the whole cache is emptied at once, which bounds its memory.
        if (cache.size() > 512) cache.clear();
        cache.insert(sleutel, pm);
        return pm;
    }

    // The glyph's outline filled at the place and size a line of the font would give it centred in
    // the square: the same picture as the ligature drawn as text.
    static void tekenGlyph(QPainter* painter, quint32 glyph, const QRect& vak, const QColor& k) {
        const QRawFont& font = ruweFont();
        // Outlines are in units of the 96-pixel design size, so a 24-pixel square gives a scale of
        // 0.25.
        const qreal schaal = vak.width() / kOntwerpGrootte;
        const qreal breedte = font.advancesForGlyphIndexes(QList<quint32>{glyph}).value(0).x() * schaal;
        const qreal hoogte = (font.ascent() + font.descent()) * schaal;
        QTransform t;
        // Centred horizontally by the glyph's advance and vertically by ascent plus descent, with
        // the baseline placed one ascent below the top of that band.
        t.translate(vak.x() + (vak.width() - breedte) / 2,
                    vak.y() + (vak.height() - hoogte) / 2 + font.ascent() * schaal);
        t.scale(schaal, schaal);
        painter->fillPath(t.map(font.pathForGlyph(glyph)), k);
    }

    // Without the font: the few shapes that carry meaning by their form, and a rounded square with
    // the first letter of the name for the others.
    void tekenZonderFont(QPainter* painter, const QRectF& vak, const QColor& k) const {
        qreal z = vak.width();
        QPointF m = vak.center();
        if (naam_ == QLatin1String("arrow_drop_down")) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(k);
            painter->drawPolygon(QPolygonF({m + QPointF(-z * 0.21, -z * 0.1), m + QPointF(z * 0.21, -z * 0.1),
                                            m + QPointF(0, z * 0.11)}));
        } else if (naam_ == QLatin1String("arrow_back")) {
            painter->setPen(QPen(k, z / 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter->drawLine(m + QPointF(-z * 0.3, 0), m + QPointF(z * 0.3, 0));
            painter->drawPolyline(
                QPolygonF({m + QPointF(0, -z * 0.3), m + QPointF(-z * 0.3, 0), m + QPointF(0, z * 0.3)}));
        } else if (naam_ == QLatin1String("more_vert")) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(k);
            for (int i = -1; i <= 1; ++i)
                painter->drawEllipse(m + QPointF(0, i * z * 0.25), z * 0.08, z * 0.08);
        } else {
            // Other names get an inset rounded outline, its pen at least one pixel wide, around
            // the first letter in bold at 55% of the side but never below 6 pixels.
            QRectF r = vak.adjusted(z * 0.1, z * 0.1, -z * 0.1, -z * 0.1);
            painter->setPen(QPen(k, std::max(1.0, z / 12.0)));
            painter->setBrush(Qt::NoBrush);
            painter->drawRoundedRect(r, z * 0.15, z * 0.15);
            QFont f = painter->font();
            f.setPixelSize(std::max(6, static_cast<int>(z * 0.55)));
            f.setBold(true);
            painter->setFont(f);
            painter->drawText(r, Qt::AlignCenter, naam_.left(1).toUpper());
        }
    }

    // Gives a fresh engine with the same name and colour; the engine holds no other state, since
    // the pixmap cache is shared.
    QIconEngine* clone() const override { return new FontIcoonEngine(naam_, kleur_); }
    QString key() const override { return QStringLiteral("veltrano-font-icoon"); }

private:
    QString naam_;
    QColor kleur_;
};

} // namespace

// Loads once; later calls only report availability. The raw font is read only when a table exists,
// at the design size and without hinting; when that leaves no valid raw font, the family is
// registered for text drawing.
bool laadFont() {
    static bool geprobeerd = false;
    if (geprobeerd) return fontBeschikbaar();
    geprobeerd = true;
#ifdef VELTRANO_ICOONFONT_INGEBED
    initIcoonResources();
    if (heeftCodepunten()) {
        QFile fontBestand(QStringLiteral(":/fonts/MaterialIcons-Regular.ttf"));
        if (fontBestand.open(QIODevice::ReadOnly))
            ruweFont().loadFromData(fontBestand.readAll(), kOntwerpGrootte, QFont::PreferNoHinting);
    }
    if (!ruweFont().isValid()) registreerFont();
#endif
    return fontBeschikbaar();
}

// True when either font route can be used; false sends every paint to the hand-drawn shapes.
bool fontBeschikbaar() {
    return ruweFont().isValid() || !fontFamilie().isEmpty();
}

// Loads the fonts before the first icon is made; after the first call this costs only a flag test.
QIcon icoon(const QString& naam, const QColor& kleur) {
    laadFont();
    return QIcon(new FontIcoonEngine(naam, kleur));
}

QIcon icoon(const QString& naam) {
    return icoon(naam, thema::kleur::opOppervlakVariant);
}

} // namespace veltrano::iconen
