// The PNG sizes of the application icon drawn at build time: each is a square image of its size with
// transparent corners outside the rounded background and, where the pixels are large enough to lie
// wholly inside one shape, the colours of the SVG's shapes in their places.
#include <QColor>
#include <QImage>
#include <QString>
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr int kGroottes[] = {VELTRANO_ICON_SIZES};

QImage laad(int grootte) {
    return QImage(QStringLiteral(VELTRANO_ICON_TREE "/%1x%1/apps/veltrano.png").arg(grootte));
}

// The pixel of the image that holds the point (x, y) of the SVG's 256 × 256 view box.
QColor op(const QImage& beeld, double x, double y) {
    const double schaal = beeld.width() / 256.0;
    return beeld.pixelColor(static_cast<int>(x * schaal), static_cast<int>(y * schaal));
}

std::string naam(const QColor& c) {
    return c.name(QColor::HexArgb).toStdString();
}

} // namespace

TEST(IcoonPng, EachSizeIsASquareOfThatSizeWithTransparentCorners) {
    for (const int grootte : kGroottes) {
        const QImage beeld = laad(grootte);
        ASSERT_FALSE(beeld.isNull()) << grootte << ": no PNG";
        EXPECT_EQ(beeld.width(), grootte);
        EXPECT_EQ(beeld.height(), grootte);
        EXPECT_TRUE(beeld.hasAlphaChannel()) << grootte;
        for (const auto& [x, y] :
             {std::pair{0, 0}, {grootte - 1, 0}, {0, grootte - 1}, {grootte - 1, grootte - 1}})
            EXPECT_EQ(beeld.pixelColor(x, y).alpha(), 0) << grootte << " at " << x << "," << y;
        EXPECT_EQ(beeld.pixelColor(grootte / 2, grootte / 2).alpha(), 255)
            << grootte << ": the middle is not drawn";
    }
}

TEST(IcoonPng, ShapesHaveTheirColoursInTheirPlaces) {
    struct Punt {
        const char* wat;
        double x, y; // in the view box
        const char* kleur;
    };
    const Punt punten[] = {
        {"background", 40, 60, "#ff0061a4"},
        {"bolt", 110, 80, "#ffffffff"},
        {"plug", 200, 100, "#ffd1e4ff"},
        {"cable", 60, 188, "#ffd1e4ff"},
        {"right of the background", 250, 128, "#00000000"},
    };
    int getoetst = 0;
    for (const int grootte : kGroottes) {
        // Smaller pixels than this straddle the shapes' edges at these points.
        if (grootte < 48) continue;
        ++getoetst;
        const QImage beeld = laad(grootte);
        ASSERT_FALSE(beeld.isNull()) << grootte;
        for (const Punt& p : punten) {
            const QColor c = op(beeld, p.x, p.y);
            EXPECT_EQ(c.alpha() == 0 ? "#00000000" : naam(c), p.kleur) << grootte << ": " << p.wat;
        }
    }
    EXPECT_GT(getoetst, 0) << "no icon size of 48 or more";
}
