#pragma once

// Generated cable networks for the benchmarks: a 1000 kVA transformer, `feeders` sections straight
// under it and every later section under an earlier one chosen by `ouderVan`, with varied systems,
// loads and lengths.

#include "models/kabel_boom.h"

#include <string>

namespace veltrano::bench {

template <class OuderVan> KabelBoom maakNetwerk(int n, int feeders, OuderVan ouderVan) {
    KabelBoom boom;
    boom.id = "1";
    boom.naam = "Bench";
    boom.bron.transformatorKva = 1000;
    boom.bron.transformatorUccPct = 6;
    boom.nodes.reserve(static_cast<std::size_t>(n));
    auto id = [](int i) { return std::to_string(1'772'975'109'120'000LL + i); };
    for (int i = 0; i < n; ++i) {
        LeidingNode node;
        node.id = id(i);
        node.naam = "Groep " + std::to_string(i);
        if (i >= feeders) node.parentId = id(ouderVan(i));
        InvoerWijziging w;
        const bool drieFase = i % 3 != 0;
        w.systeem = drieFase ? Systeemtype::ac3Fase : Systeemtype::ac1Fase;
        w.spanningV = drieFase ? 400.0 : 230.0;
        w.aantalAders = drieFase ? 5 : 3;
        w.stroomA = i < feeders ? 250.0 : 10.0 + (i * 37) % 240;
        w.lengteM = 10.0 + (i * 13) % 90;
        w.geleider = i % 4 == 0 ? Geleidermateriaal::aluminium : Geleidermateriaal::koper;
        node.invoer = Invoer{}.copyWith(w);
        boom.nodes.push_back(std::move(node));
    }
    return boom;
}

} // namespace veltrano::bench
