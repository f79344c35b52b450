/*
 * Draws a small SVG subset into a square QImage and throws SvgError for anything outside it.
 * renderSvg maps the root viewBox onto the image, then walks the shape elements in document order.
 * Each element's attributes go into an Attributes object: rect, circle or path takes the geometry,
 * and draw takes the presentation attributes and refuses what is left. So any attribute that no
 * step reads becomes an error instead of being ignored.
 */
#include "svg_renderer.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <map>
#include <optional>

namespace veltrano::icon {

namespace {

[[noreturn]] void fail(const QString& message) {
    throw SvgError(message.toStdString());
}

double number(const QString& text, const QString& what) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok) fail(QStringLiteral("%1 is not a number: \"%2\"").arg(what, text));
    return value;
}

// The attributes of one element, each read at most once; those left unread are refused at the end.
class Attributes {
public:
    Attributes(const QXmlStreamReader& xml, QString element) : element_(std::move(element)) {
        for (const auto& a : xml.attributes())
            values_.emplace(a.qualifiedName().toString(), a.value().toString());
    }

    // Erases the attribute it returns, so a second take of the same name gives nothing and
    // refuseRest no longer sees it.
    std::optional<QString> take(const QString& name) {
        const auto it = values_.find(name);
        if (it == values_.end()) return std::nullopt;
        QString value = it->second;
        values_.erase(it);
        return value;
    }
    // A missing attribute with no fallback throws, e.g. <rect> needs width; a present one must
    // parse even when a fallback exists.
    double number(const QString& name, std::optional<double> fallback = std::nullopt) {
        const auto text = take(name);
        if (!text) {
            if (!fallback) fail(QStringLiteral("<%1> needs %2").arg(element_, name));
            return *fallback;
        }
        return icon::number(*text, element_ + QLatin1Char(' ') + name);
    }
    // std::map keeps names sorted, so when several are left the error names the alphabetically
    // first.
    void refuseRest() const {
        if (!values_.empty())
            fail(QStringLiteral("<%1> has an attribute this renderer does not draw: %2")
                     .arg(element_, values_.begin()->first));
    }

private:
    QString element_;
    std::map<QString, QString> values_;
};

// An absent attribute gives the fallback, "none" gives no paint whatever the fallback is, and only
// six-digit hex is accepted, so #fff or a colour name throws.
std::optional<QColor> paint(const std::optional<QString>& text, std::optional<QColor> fallback) {
    if (!text) return fallback;
    if (*text == QLatin1String("none")) return std::nullopt;
    static const QRegularExpression hex(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    if (!hex.match(*text).hasMatch())
        fail(QStringLiteral("colour must be #RRGGBB or none: \"%1\"").arg(*text));
    return QColor(*text);
}

// Fills and strokes a shape with the element's presentation attributes, as SVG does: fill first
// (black unless said otherwise), then the stroke (none unless said otherwise).
void draw(QPainter& painter, const QPainterPath& shape, Attributes& attributes) {
    const auto fill = paint(attributes.take(QStringLiteral("fill")), QColor(Qt::black));
    const auto stroke = paint(attributes.take(QStringLiteral("stroke")), std::nullopt);
    // stroke-width defaults to 1 but must parse when given; a width of 0 or less draws no stroke.
    const double width = attributes.number(QStringLiteral("stroke-width"), 1.0);

    static const std::map<QString, Qt::PenCapStyle> caps{{QStringLiteral("butt"), Qt::FlatCap},
                                                         {QStringLiteral("round"), Qt::RoundCap},
                                                         {QStringLiteral("square"), Qt::SquareCap}};
    static const std::map<QString, Qt::PenJoinStyle> joins{{QStringLiteral("miter"), Qt::SvgMiterJoin},
                                                           {QStringLiteral("round"), Qt::RoundJoin},
                                                           {QStringLiteral("bevel"), Qt::BevelJoin}};
    const QString cap = attributes.take(QStringLiteral("stroke-linecap")).value_or(QStringLiteral("butt"));
    const QString join = attributes.take(QStringLiteral("stroke-linejoin")).value_or(QStringLiteral("miter"));
    if (!caps.contains(cap)) fail(QStringLiteral("unknown stroke-linecap \"%1\"").arg(cap));
    if (!joins.contains(join)) fail(QStringLiteral("unknown stroke-linejoin \"%1\"").arg(join));
    // By now the shape builder and the takes above have removed every attribute they use, so only
    // unknown ones are left to refuse.
    attributes.refuseRest();

    if (fill) painter.fillPath(shape, *fill);
    if (stroke && width > 0) {
        QPen pen(*stroke, width, Qt::SolidLine, caps.at(cap), joins.at(join));
        pen.setMiterLimit(4); // SVG's default
        painter.strokePath(shape, pen);
    }
}

QPainterPath rect(Attributes& a) {
    const double x = a.number(QStringLiteral("x"), 0.0), y = a.number(QStringLiteral("y"), 0.0);
    const double w = a.number(QStringLiteral("width")), h = a.number(QStringLiteral("height"));
    // One radius given stands for both; each is at most half the side.
    const auto rxText = a.take(QStringLiteral("rx")), ryText = a.take(QStringLiteral("ry"));
    double rx = rxText ? number(*rxText, QStringLiteral("rect rx")) : 0;
    double ry = ryText ? number(*ryText, QStringLiteral("rect ry")) : rx;
    // rx="4" alone gives ry 4; ry="3" alone first leaves rx at 0, then this line sets it to 3.
    if (!rxText) rx = ry;
    QPainterPath shape;
    // The radii are clamped to half the side: width 6 with rx 4 draws corners of radius 3.
    shape.addRoundedRect(QRectF(x, y, w, h), std::min(rx, w / 2), std::min(ry, h / 2));
    return shape;
}

QPainterPath circle(Attributes& a) {
    const double r = a.number(QStringLiteral("r"));
    QPainterPath shape;
    shape.addEllipse(QPointF(a.number(QStringLiteral("cx"), 0.0), a.number(QStringLiteral("cy"), 0.0)), r, r);
    return shape;
}

// Path data with absolute M, L, C and Z (or z, the same); a command's coordinates may repeat, and pairs after
// M are lines.
QPainterPath path(Attributes& a) {
    const auto data = a.take(QStringLiteral("d"));
    if (!data) fail(QStringLiteral("<path> needs d"));
    static const QRegularExpression token(
        QStringLiteral("[A-Za-z]|[-+]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][-+]?\\d+)?"));
    static const QRegularExpression separators(QStringLiteral("^[\\s,]*$"));

    QStringList tokens;
    qsizetype end = 0;
    for (auto it = token.globalMatch(*data); it.hasNext();) {
        const auto m = it.next();
        // Checks the gap before each token, so M1;2 fails here while 1-2 reads as two numbers with
        // an empty gap.
        if (!separators.match(data->mid(end, m.capturedStart() - end)).hasMatch())
            fail(QStringLiteral("path data cannot be read: \"%1\"").arg(*data));
        tokens << m.captured();
        end = m.capturedEnd();
    }
    if (!separators.match(data->mid(end)).hasMatch())
        fail(QStringLiteral("path data cannot be read: \"%1\"").arg(*data));

    QPainterPath shape;
    QChar command;
    qsizetype i = 0;
    // Takes the next token as a number, failing when the tokens run out or a command letter stands
    // where a coordinate is due.
    auto coordinate = [&] {
        if (i >= tokens.size() || tokens[i][0].isLetter())
            fail(QStringLiteral("path command %1 lacks a coordinate in \"%2\"").arg(command, *data));
        return number(tokens[i++], QStringLiteral("path coordinate"));
    };
    auto point = [&] {
        // x is read in its own statement because the evaluation order of function arguments is
        // unspecified; written inline, y could be read first.
        const double x = coordinate();
        return QPointF(x, coordinate());
    };
    while (i < tokens.size()) {
        if (tokens[i][0].isLetter()) {
            command = tokens[i++][0];
        } else if (command.isNull() || command.toUpper() == QLatin1Char('Z')) {
            fail(QStringLiteral("path data must start with a command: \"%1\"").arg(*data));
        }
        switch (command.unicode()) {
        case 'M':
            shape.moveTo(point());
            // Pairs after a moveto repeat as lineto: M0 0 10 0 10 10 moves to (0,0) and draws
            // lines to (10,0) and (10,10).
            command = QLatin1Char('L');
            break;
        case 'L': shape.lineTo(point()); break;
        case 'C': {
            // c1 and c2 are declared in order, which fixes the reading order; the end point is
            // read last.
            const QPointF c1 = point(), c2 = point();
            shape.cubicTo(c1, c2, point());
            break;
        }
        case 'Z':
        case 'z': shape.closeSubpath(); break;
        default: fail(QStringLiteral("path command %1 is not drawn by this renderer").arg(command));
        }
    }
    return shape;
}

} // namespace

QImage renderSvg(const QByteArray& svg, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QXmlStreamReader xml(svg);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("svg")) {
        fail(QStringLiteral("the document is not an <svg>"));
    }
    // width and height are taken and dropped because the output size comes from `size`; left in
    // place, refuseRest would reject them.
    Attributes root(xml, QStringLiteral("svg"));
    (void)root.take(QStringLiteral("width"));
    (void)root.take(QStringLiteral("height"));
    const QStringList box = root.take(QStringLiteral("viewBox"))
                                .value_or(QString())
                                .split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
    root.refuseRest();
    if (box.size() != 4) fail(QStringLiteral("<svg> needs a viewBox of four numbers"));
    // Scale, then translate in viewBox units: viewBox 0 0 24 24 at size 48 scales by 2, and a
    // viewBox starting at 2 2 shifts the point (2,2) to the image corner.
    painter.scale(size / number(box[2], QStringLiteral("viewBox width")),
                  size / number(box[3], QStringLiteral("viewBox height")));
    painter.translate(-number(box[0], QStringLiteral("viewBox x")),
                      -number(box[1], QStringLiteral("viewBox y")));

    // The shapes, in document order; comments and white space between them are passed over.
    while (xml.readNextStartElement()) {
        const QString name = xml.name().toString();
        if (name == QLatin1String("title")) {
            xml.skipCurrentElement();
            continue;
        }
        Attributes a(xml, name);
        if (name == QLatin1String("rect"))
            draw(painter, rect(a), a);
        else if (name == QLatin1String("circle"))
            draw(painter, circle(a), a);
        else if (name == QLatin1String("path"))
            draw(painter, path(a), a);
        else
            fail(QStringLiteral("<%1> is not drawn by this renderer").arg(name));
        // On a shape element this returns false at its end tag when the shape is empty, and true
        // only when it holds a child element.
        if (xml.readNextStartElement())
            fail(QStringLiteral("<%1> holds an element; shapes are drawn flat").arg(name));
    }
    // readNextStartElement also returns false on malformed XML, so the end of the loop is checked
    // for a parse error.
    if (xml.hasError()) fail(QStringLiteral("the SVG is not well-formed: %1").arg(xml.errorString()));
    return image;
}

} // namespace veltrano::icon
