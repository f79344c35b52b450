#pragma once

#include "models/bron_config.h"
#include "models/enums.h"
#include "models/resultaten.h"
#include "screens/boom/eenlijnschema_indeling.h"

#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

class QPainter;

namespace veltrano {

class AppLocalizations;
struct KabelBoom;

// What the single-line diagram shows of one section, read from the network once per change and
// written out only where it is painted.
struct SchemaSectie {
    QString id;
    QString naam;
    std::optional<BeveiligingType> beveiligingType; // with its value; nothing without a device
    double beveiligingWaarde = 0;
    std::optional<QString> kabel; // the cable's name; nothing without a result or cable
    int nParallel = 1;
    double lengteM = 0;
    double ibA = 0; // design current of the whole circuit
    std::optional<double> deltaUBronPct;
    std::optional<double> ik1fEindA;
    // Its own verdict fails, its voltage drop from the source is over the limit, or its device is not
    // selective against its parent's.
    bool faalt = false;
};

// The drawing of one network: its layout and what each section shows (by index in the layout).
struct SchemaInhoud {
    QString naam;
    BronConfig bron;
    double ik3fBronA = 0;
    double maxSpanningsvalTotaalPct = 0;
    EenlijnschemaIndeling indeling;
    std::vector<SchemaSectie> secties;

    // With the results the network's sections hold, or with others by position (a recalculation).
    static SchemaInhoud van(const KabelBoom& boom);
    static SchemaInhoud van(const KabelBoom& boom, const std::vector<const Resultaten*>& resultaten);
};

struct SchemaWeergave {
    // The section to highlight, by index in the layout.
    std::optional<std::size_t> selectie;
    // Device pixels per drawing unit: text too small to read is left out below 4 pixels.
    double schaal = 1;
};

// Paints the parts of the drawing that meet `gebied` (in drawing units), onto a painter whose
// transform maps drawing units to the device; the background is the caller's.
void tekenSchema(QPainter& p, const SchemaInhoud& inhoud, const AppLocalizations& t, const QRectF& gebied,
                 const SchemaWeergave& stand);

} // namespace veltrano
