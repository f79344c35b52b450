#pragma once

#include "l10n/app_localizations.h"
#include "screens/boom/eenlijnschema_tekening.h"

#include <QAbstractScrollArea>
#include <QPoint>
#include <optional>

namespace veltrano {

struct KabelBoom;

// The single-line diagram of a network on screen: zoomed with Ctrl+wheel, Ctrl+plus and Ctrl+minus
// (Ctrl+0 fits the whole drawing), panned with the scroll bars, by dragging and with the arrow keys.
// A click on a section chooses it, a double click opens it; the highlighted section is the one it is
// told. Only what is in view is painted.
class Eenlijnschema : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr double grootsteSchaal = 4;
    static constexpr double zoomStap = 1.25;

    explicit Eenlijnschema(QWidget* parent = nullptr);

    // The network to draw and the texts to draw it with; the zoom and position stay.
    void toon(const KabelBoom& boom, const AppLocalizations& t);
    // The section to highlight, by id; nothing highlights none.
    void zetSelectie(const std::optional<QString>& id);

    const SchemaInhoud& inhoud() const { return inhoud_; }
    double schaal() const { return schaal_; }
    // The scale at which the whole drawing fits the view (never above 1), and the smallest allowed.
    double pasSchaal() const;
    double kleinsteSchaal() const;
    // Zooms to `schaal` (bounded), keeping the drawing's point under `anker` (viewport pixels) there.
    void zetSchaal(double schaal, QPointF anker);
    void zetSchaal(double schaal);
    // The whole drawing in view.
    void pasInVenster();
    // Scrolls the highlighted section into the middle of the view when it is not wholly in view.
    void toonSelectie();

    // Between the viewport's pixels and the drawing's units.
    QPointF naarScherm(QPointF tekening) const;
    QPointF naarTekening(QPointF scherm) const;
    // The id of the section drawn at this point of the viewport.
    std::optional<QString> sectieOp(QPointF scherm) const;

signals:
    void gekozen(const QString& id);
    void geopend(const QString& id);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void werkSchuifbalkenBij();
    // Where the drawing's origin stands in the viewport.
    QPointF oorsprong() const;

    SchemaInhoud inhoud_;
    AppLocalizations t_{"nl"};
    std::optional<QString> selectieId_;
    std::optional<std::size_t> selectie_;
    double schaal_ = 1;
    std::optional<QPoint> drukPunt_;
    QPoint sleepVan_;
    bool sleept_ = false;
};

} // namespace veltrano
