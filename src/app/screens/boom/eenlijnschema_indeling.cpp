#include "screens/boom/eenlijnschema_indeling.h"

#include "berekening/boom_berekening.h"
#include "models/kabel_boom.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace veltrano {

namespace {

constexpr std::size_t geen = std::numeric_limits<std::size_t>::max();
// Room to the right of a busbar's last line, so that its end is not cut off.
constexpr double railUitloop = 8;

double kolomX(int kolom) {
    return EenlijnschemaIndeling::marge + kolom * EenlijnschemaIndeling::kolomBreedte +
           EenlijnschemaIndeling::lijnInspring;
}

double rijY(int diepte) {
    return EenlijnschemaIndeling::marge + EenlijnschemaIndeling::bronHoogte +
           diepte * EenlijnschemaIndeling::rijHoogte;
}

} // namespace

QRectF EenlijnschemaIndeling::Sectie::vak() const {
    return {x - lijnInspring, yBoven, kolomBreedte, yOnder - yBoven};
}

QRectF EenlijnschemaIndeling::Sectie::omvang() const {
    const QRectF kolom = vak();
    return kolom.united(
        QRectF(x - railUitloop, yOnder - railUitloop, railTot - x + 2 * railUitloop, 2 * railUitloop));
}

EenlijnschemaIndeling::EenlijnschemaIndeling(const KabelBoom& boom, const BoomIndex& index)
    : naarSectie_(boom.nodes.size(), geen) {
    secties_.reserve(boom.nodes.size());
    // Depth first with an explicit stack, as a network may be one long chain. A section with children
    // takes the column its first descendant without children will take; one without takes the next.
    struct Stap {
        std::size_t positie;
        std::optional<std::size_t> ouder;
        int diepte;
    };
    std::vector<Stap> stapel;
    const auto& wortels = index.wortels();
    for (auto it = wortels.rbegin(); it != wortels.rend(); ++it)
        stapel.push_back({*it, std::nullopt, 0});
    int volgendeKolom = 0;
    while (!stapel.empty()) {
        const Stap stap = stapel.back();
        stapel.pop_back();
        const auto& node = boom.nodes[stap.positie];
        // A later section with an id an earlier one holds is not part of the tree.
        if (index.positie(node.id) != stap.positie) continue;
        const auto kinderen = index.kinderen(node.id);
        Sectie s;
        s.positie = stap.positie;
        s.ouder = stap.ouder;
        s.diepte = stap.diepte;
        s.heeftKinderen = std::any_of(kinderen.begin(), kinderen.end(),
                                      [&](std::size_t k) { return index.positie(boom.nodes[k].id) == k; });
        s.kolom = s.heeftKinderen ? volgendeKolom : volgendeKolom++;
        s.x = kolomX(s.kolom);
        s.yBoven = rijY(s.diepte);
        s.yOnder = rijY(s.diepte + 1);
        s.railTot = s.x;
        const std::size_t hier = secties_.size();
        naarSectie_[stap.positie] = hier;
        secties_.push_back(s);
        for (auto it = kinderen.rbegin(); it != kinderen.rend(); ++it)
            stapel.push_back({*it, hier, stap.diepte + 1});
    }

    // Busbars reach to their last child; the rows list their sections from left to right, which is
    // the tree order within one depth.
    int diepste = -1;
    for (std::size_t i = 0; i < secties_.size(); ++i) {
        const Sectie& s = secties_[i];
        if (s.ouder) secties_[*s.ouder].railTot = std::max(secties_[*s.ouder].railTot, s.x);
        diepste = std::max(diepste, s.diepte);
    }
    rijen_.resize(static_cast<std::size_t>(diepste + 1));
    hoofdRailTot_ = bronX();
    for (std::size_t i = 0; i < secties_.size(); ++i) {
        rijen_[static_cast<std::size_t>(secties_[i].diepte)].push_back(i);
        if (!secties_[i].ouder) hoofdRailTot_ = std::max(hoofdRailTot_, secties_[i].x);
    }

    const double breedte = std::max(marge + volgendeKolom * kolomBreedte, bronVak().right()) + marge;
    const double hoogte = rijY(diepste + 1) + marge;
    grootte_ = QSizeF(breedte, hoogte);
}

QRectF EenlijnschemaIndeling::bronVak() const {
    // Wide enough for the transformer's data lines.
    return {marge, marge, 2 * kolomBreedte - lijnInspring, bronHoogte};
}

std::vector<std::size_t> EenlijnschemaIndeling::zichtbaar(const QRectF& gebied) const {
    std::vector<std::size_t> uit;
    if (gebied.isEmpty() || secties_.empty()) return uit;
    // Rows are a fixed height apart; a section's busbar reaches a little into the row below.
    const double boven = gebied.top() - railUitloop;
    const double onder = gebied.bottom() + railUitloop;
    const int eersteRij = std::max(0, static_cast<int>((boven - rijY(0)) / rijHoogte) - 1);
    for (int d = eersteRij; d < static_cast<int>(rijen_.size()); ++d) {
        if (rijY(d) > onder) break;
        const auto& rij = rijen_[static_cast<std::size_t>(d)];
        // Extents in a row are disjoint and in order: their right edges rise with their left edges.
        auto it = std::partition_point(rij.begin(), rij.end(), [&](std::size_t i) {
            return secties_[i].omvang().right() < gebied.left();
        });
        for (; it != rij.end(); ++it) {
            const QRectF omvang = secties_[*it].omvang();
            if (omvang.left() > gebied.right()) break;
            if (omvang.intersects(gebied)) uit.push_back(*it);
        }
    }
    return uit;
}

std::optional<std::size_t> EenlijnschemaIndeling::sectieOp(const QPointF& punt) const {
    if (punt.y() < rijY(0)) return std::nullopt;
    const auto d = static_cast<std::size_t>((punt.y() - rijY(0)) / rijHoogte);
    if (d >= rijen_.size()) return std::nullopt;
    const auto& rij = rijen_[d];
    auto it = std::partition_point(rij.begin(), rij.end(),
                                   [&](std::size_t i) { return secties_[i].vak().right() <= punt.x(); });
    if (it == rij.end() || !secties_[*it].vak().contains(punt)) return std::nullopt;
    return *it;
}

std::optional<std::size_t> EenlijnschemaIndeling::vanPositie(std::size_t positie) const {
    if (positie >= naarSectie_.size() || naarSectie_[positie] == geen) return std::nullopt;
    return naarSectie_[positie];
}

} // namespace veltrano
