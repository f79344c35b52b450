#pragma once

#include <QRectF>
#include <QSizeF>
#include <cstddef>
#include <optional>
#include <vector>

namespace veltrano {

struct KabelBoom;
class BoomIndex;

// Where every part of a network's single-line diagram stands, in the drawing's own units (logical
// pixels at zoom 1). The transformer stands at the top left above the main busbar; every section hangs
// from its parent's busbar (a root from the main busbar) as a vertical line, with its text to the right
// of it, and ends in a busbar of its own that feeds its children. Sections without children take a
// column each, from left to right in tree order; a section with children stands in the column of its
// first child. Each depth is one row. Sections the tree does not reach (a duplicate id, a missing
// parent, a loop) are not drawn.
class EenlijnschemaIndeling {
public:
    static constexpr double kolomBreedte = 240;
    static constexpr double rijHoogte = 172;
    static constexpr double marge = 24;
    // The transformer and its data, above the main busbar.
    static constexpr double bronHoogte = 112;
    // The vertical line of a section stands this far from the left edge of its column.
    static constexpr double lijnInspring = 22;

    struct Sectie {
        std::size_t positie = 0;          // in the network's list of sections
        std::optional<std::size_t> ouder; // index of the parent in secties(); nothing for a root
        int diepte = 0;
        int kolom = 0;
        double x = 0;       // its vertical line
        double yBoven = 0;  // the busbar it hangs from
        double yOnder = 0;  // its own busbar, or the end of a section without children
        double railTot = 0; // right end of its busbar: the line of its last child; x without children
        bool heeftKinderen = false;

        // Its column in its row: what a click selects and what the selection highlights.
        QRectF vak() const;
        // Everything it paints: the column and its busbar.
        QRectF omvang() const;
    };

    EenlijnschemaIndeling() = default;
    EenlijnschemaIndeling(const KabelBoom& boom, const BoomIndex& index);

    // In tree order: every parent before its children, siblings in the network's order.
    const std::vector<Sectie>& secties() const { return secties_; }
    // The whole drawing, margins included; at least the transformer's block.
    QSizeF grootte() const { return grootte_; }
    // The transformer and its text.
    QRectF bronVak() const;
    // The line from the transformer down to the main busbar, and the busbar's extent.
    double bronX() const { return marge + lijnInspring; }
    double hoofdRailY() const { return marge + bronHoogte; }
    double hoofdRailTot() const { return hoofdRailTot_; }

    // The sections whose painted extent meets `gebied` (indices into secties()), found through the
    // rows and a binary search per row: a large network costs what is visible, not its size.
    std::vector<std::size_t> zichtbaar(const QRectF& gebied) const;
    // The section whose column holds the point.
    std::optional<std::size_t> sectieOp(const QPointF& punt) const;
    // The index in secties() of the section at this position of the network, if it is drawn.
    std::optional<std::size_t> vanPositie(std::size_t positie) const;

private:
    std::vector<Sectie> secties_;
    // Per depth, the indices of its sections from left to right; their extents do not overlap.
    std::vector<std::vector<std::size_t>> rijen_;
    std::vector<std::size_t> naarSectie_; // per network position; npos where not drawn
    QSizeF grootte_;
    double hoofdRailTot_ = 0;
};

} // namespace veltrano
