#pragma once

#include "data/catalogus_rijen.h"
#include "waarneembaar.h"

#include <QWidget>

class QLabel;
class QToolButton;

namespace veltrano {

struct Omgeving;
class CatalogusModel;
class CatalogusTabel;
class SegmentKeuze;
class TitelBalk;
struct KabelSpec;

// The cable catalogue, one combination of conductor, insulation and number of cores at a time: the
// built-in types and the custom cables, which can be added, edited and deleted here. Follows the
// custom cable store and the language.
class CatalogusScreen final : public QWidget {
    Q_OBJECT
public:
    explicit CatalogusScreen(Omgeving& omgeving, QWidget* parent = nullptr);

    TitelBalk* titelBalk() const { return balk_; }
    CatalogusTabel* tabel() const { return tabel_; }
    CatalogusModel* model() const { return model_; }
    const CatalogusFilter& filter() const { return filter_; }

private:
    // Draws the filters, the legends and the table for the current filter.
    void teken();
    void zetActieKnoppen();
    void toevoegen();
    void bewerken(KabelSpec oud);
    void verwijder(KabelSpec kabel);
    // The custom cables to a file in the form `veltrano-cli calc --catalog` reads, and such a file
    // read in: each cable added, or replacing the custom cable with its key.
    void exporteer();
    void importeer();

    Omgeving& omg_;
    CatalogusFilter filter_;
    TitelBalk* balk_;
    QToolButton* toevoegen_;
    QToolButton* importeren_;
    QToolButton* exporteren_;
    SegmentKeuze* filterGeleider_;
    SegmentKeuze* filterIsolatie_;
    SegmentKeuze* filterAders_;
    QLabel* legenda_;
    QWidget* eigenLegenda_;
    QLabel* eigenLegendaTekst_;
    CatalogusModel* model_;
    CatalogusTabel* tabel_;
    Abonnement taalAbo_;
    Abonnement customAbo_;
};

} // namespace veltrano
