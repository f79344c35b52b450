/*
 * Tests renderSvg, which draws an SVG document into a square image of a given size and maps the
 * viewBox onto the whole image. Each case in the first table wraps a few shapes with svg() and
 * reads one pixel. The cases cover rect, circle and path with absolute M, L, C and Z, and fill,
 * stroke, stroke width and line cap. A second table lists documents it must refuse with SvgError
 * rather than draw. The last test renders the application's own icon file.
 */
#include "svg_renderer.h"

#include <QColor>
#include <QFile>
#include <gtest/gtest.h>
#include <string>

using veltrano::icon::renderSvg;
using veltrano::icon::SvgError;

namespace {

// With the default viewBox 0 0 100 100 on a 100-pixel image, one unit is one pixel, so most cases
// read pixels at their view-box coordinates.
QByteArray svg(const std::string& shapes, const std::string& viewBox = "0 0 100 100") {
    return QByteArray::fromStdString(
        R"(<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg" viewBox=")" + viewBox + "\">" +
        shapes + "</svg>");
}

// Every fully transparent pixel becomes "transparent", so the expectations do not depend on colour
// channels stored under alpha 0. Other pixels are named #aarrggbb in lower case.
std::string kleur(const QImage& beeld, int x, int y) {
    const QColor c = beeld.pixelColor(x, y);
    return c.alpha() == 0 ? "transparent" : c.name(QColor::HexArgb).toStdString();
}

} // namespace

TEST(SvgRenderer, DrawsEachShapeScaledFromTheViewBox) {
    struct Geval {
        const char* naam;
        std::string vormen;
        std::string viewBox;
        int grootte;
        int x, y;
        std::string verwacht;
    };
    // In "rect scaled down", 100 units on 10 pixels put the rect from x 50–100 on pixels 5–9, so
    // pixel 7 is red and pixel 2 is empty. In "viewBox origin" the box starts at 100, so the rect
    // at 100–110 lands on pixels 0–9. A round cap of width 20 reaches 10 units past x 20, covering
    // pixel 14, while the butt cap leaves pixel 15 empty.
    const Geval gevallen[] = {
        {"rect fill", R"(<rect x="20" y="20" width="60" height="60" fill="#0061A4"/>)", "0 0 100 100", 100,
         50, 50, "#ff0061a4"},
        {"outside the rect", R"(<rect x="20" y="20" width="60" height="60" fill="#0061A4"/>)", "0 0 100 100",
         100, 10, 50, "transparent"},
        {"rect scaled down", R"(<rect x="50" y="0" width="50" height="100" fill="#FF0000"/>)", "0 0 100 100",
         10, 7, 5, "#ffff0000"},
        {"rect scaled, left half empty", R"(<rect x="50" y="0" width="50" height="100" fill="#FF0000"/>)",
         "0 0 100 100", 10, 2, 5, "transparent"},
        {"viewBox origin", R"(<rect x="100" y="100" width="10" height="10" fill="#00FF00"/>)",
         "100 100 20 20", 20, 5, 5, "#ff00ff00"},
        {"rounded corner cut", R"(<rect x="0" y="0" width="100" height="100" rx="40" fill="#0000FF"/>)",
         "0 0 100 100", 100, 3, 3, "transparent"},
        {"ry alone rounds too", R"(<rect x="0" y="0" width="100" height="100" ry="40" fill="#0000FF"/>)",
         "0 0 100 100", 100, 3, 3, "transparent"},
        {"rounded rect middle", R"(<rect x="0" y="0" width="100" height="100" rx="40" fill="#0000FF"/>)",
         "0 0 100 100", 100, 50, 3, "#ff0000ff"},
        {"fill defaults to black", R"(<circle cx="50" cy="50" r="30"/>)", "0 0 100 100", 100, 50, 50,
         "#ff000000"},
        {"circle edge", R"(<circle cx="50" cy="50" r="30"/>)", "0 0 100 100", 100, 50, 85, "transparent"},
        {"closed path fill", R"(<path d="M 10 10 L 90 10 L 90 90 Z" fill="#FFFFFF"/>)", "0 0 100 100", 100,
         80, 20, "#ffffffff"},
        {"other side of the diagonal", R"(<path d="M 10 10 L 90 10 L 90 90 Z" fill="#FFFFFF"/>)",
         "0 0 100 100", 100, 20, 80, "transparent"},
        {"repeated pairs after M are lines", R"(<path d="M10,10 90,10 90,90z" fill="#FFFFFF"/>)",
         "0 0 100 100", 100, 80, 20, "#ffffffff"},
        {"stroke without fill",
         R"(<path d="M 0 50 L 100 50" fill="none" stroke="#D1E4FF" stroke-width="10"/>)", "0 0 100 100", 100,
         50, 52, "#ffd1e4ff"},
        {"stroke width", R"(<path d="M 0 50 L 100 50" fill="none" stroke="#D1E4FF" stroke-width="10"/>)",
         "0 0 100 100", 100, 50, 60, "transparent"},
        {"butt cap ends at the point",
         R"(<path d="M 20 50 L 80 50" fill="none" stroke="#000000" stroke-width="20"/>)", "0 0 100 100", 100,
         15, 50, "transparent"},
        {"round cap reaches past it",
         R"(<path d="M 20 50 L 80 50" fill="none" stroke="#000000" stroke-width="20" stroke-linecap="round"/>)",
         "0 0 100 100", 100, 14, 50, "#ff000000"},
        {"cubic curve passes its middle",
         R"(<path d="M 0 90 C 0 10 100 10 100 90" fill="none" stroke="#000000" stroke-width="6"/>)",
         "0 0 100 100", 100, 50, 30, "#ff000000"},
        {"stroke over fill",
         R"(<rect x="10" y="10" width="80" height="80" fill="#FFFFFF" stroke="#0061A4" stroke-width="10"/>)",
         "0 0 100 100", 100, 10, 50, "#ff0061a4"},
        {"later shapes on top",
         R"(<rect x="0" y="0" width="100" height="100" fill="#0061A4"/><circle cx="50" cy="50" r="10" fill="#FFFFFF"/>)",
         "0 0 100 100", 100, 50, 50, "#ffffffff"},
    };
    for (const auto& g : gevallen) {
        // The size is asserted first so no pixel is read from an image of the wrong size.
        const QImage beeld = renderSvg(svg(g.vormen, g.viewBox), g.grootte);
        ASSERT_EQ(beeld.width(), g.grootte) << g.naam;
        ASSERT_EQ(beeld.height(), g.grootte) << g.naam;
        EXPECT_EQ(kleur(beeld, g.x, g.y), g.verwacht) << g.naam;
    }
}

TEST(SvgRenderer, RefusesWhatItWouldNotDraw) {
    // Each entry must throw SvgError. The entries cover unknown elements and attributes, groups,
    // nested elements, colours other than six hex digits, relative and arc path commands, and path
    // data that does not parse.
    const std::pair<const char*, QByteArray> gevallen[] = {
        {"not an svg", QByteArrayLiteral("<html/>")},
        {"not well-formed", svg(R"(<rect x="1" y="1" width="2" height="2">)")},
        {"no viewBox",
         QByteArrayLiteral(R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="1" height="1"/></svg>)")},
        {"unknown element", svg(R"(<ellipse cx="5" cy="5" rx="2" ry="1"/>)")},
        {"group", svg(R"(<g><rect width="1" height="1"/></g>)")},
        {"element inside a shape", svg(R"(<rect width="1" height="1"><animate/></rect>)")},
        {"unknown attribute", svg(R"x(<rect width="1" height="1" transform="rotate(45)"/>)x")},
        {"opacity", svg(R"(<rect width="1" height="1" opacity="0.5"/>)")},
        {"missing size", svg(R"(<rect x="1" y="1" width="2"/>)")},
        {"named colour", svg(R"(<rect width="1" height="1" fill="red"/>)")},
        {"short colour", svg(R"(<rect width="1" height="1" fill="#F00"/>)")},
        {"not a number", svg(R"(<rect width="ten" height="1"/>)")},
        {"relative path command", svg(R"(<path d="M 1 1 l 5 5"/>)")},
        {"arc", svg(R"(<path d="M 1 1 A 5 5 0 0 1 9 9"/>)")},
        {"missing coordinate", svg(R"(<path d="M 1 1 L 5"/>)")},
        {"coordinates before a command", svg(R"(<path d="1 1 L 5 5"/>)")},
        {"stray characters", svg(R"(<path d="M 1 1 L 5 5 ?"/>)")},
        {"unknown line cap", svg(R"(<path d="M 1 1 L 5 5" stroke="#000000" stroke-linecap="pointy"/>)")},
    };
    for (const auto& [naam, tekst] : gevallen)
        EXPECT_THROW(renderSvg(tekst, 16), SvgError) << naam;
}

TEST(SvgRenderer, DrawsTheApplicationIcon) {
    // Every part of the real icon is something the renderer draws: it would throw otherwise.
    QFile bestand(QStringLiteral(VELTRANO_ICOON_SVG));
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
    // Rendering the real file at 64 pixels fails with SvgError if the icon uses anything outside
    // what the renderer accepts.
    const QImage beeld = renderSvg(bestand.readAll(), 64);
    EXPECT_EQ(kleur(beeld, 0, 0), "transparent"); // outside the rounded square
    EXPECT_EQ(kleur(beeld, 63, 63), "transparent");
    EXPECT_EQ(kleur(beeld, 12, 32), "#ff0061a4"); // the square, in the theme's primary blue
    EXPECT_EQ(kleur(beeld, 26, 30), "#ffffffff"); // the bolt
}
