#include "iconen.h"

#include "thema.h"

#include <QFile>
#include <QFontDatabase>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#ifdef VELTRANO_ICOONFONT_INGEBED
static void initIcoonResources() {
    Q_INIT_RESOURCE(iconen);
}
#endif

namespace veltrano::iconen {

namespace {

QString& fontFamilie() {
    static QString familie;
    return familie;
}

class FontIcoonEngine final : public QIconEngine {
public:
    FontIcoonEngine(QString naam, QColor kleur) : naam_(std::move(naam)), kleur_(std::move(kleur)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        QColor k = kleur_;
        if (mode == QIcon::Disabled) k.setAlphaF(0.38f);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setRenderHint(QPainter::TextAntialiasing);
        int zijde = std::min(rect.width(), rect.height());
        QRect vak(rect.x() + (rect.width() - zijde) / 2, rect.y() + (rect.height() - zijde) / 2, zijde,
                  zijde);
        if (!fontFamilie().isEmpty()) {
            QFont f(fontFamilie());
            f.setPixelSize(zijde);
            painter->setFont(f);
            painter->setPen(k);
            painter->drawText(vak, Qt::AlignCenter, naam_);
        } else {
            // Without the font: a rounded square with the first letter of the name.
            QRectF r = QRectF(vak).adjusted(zijde * 0.1, zijde * 0.1, -zijde * 0.1, -zijde * 0.1);
            painter->setPen(QPen(k, std::max(1.0, zijde / 12.0)));
            painter->setBrush(Qt::NoBrush);
            painter->drawRoundedRect(r, zijde * 0.15, zijde * 0.15);
            QFont f = painter->font();
            f.setPixelSize(std::max(6, static_cast<int>(zijde * 0.55)));
            f.setBold(true);
            painter->setFont(f);
            painter->drawText(r, Qt::AlignCenter, naam_.left(1).toUpper());
        }
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        QPixmap pm(size * scale);
        pm.setDevicePixelRatio(scale);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        paint(&p, QRect(QPoint(0, 0), size), mode, state);
        return pm;
    }

    QIconEngine* clone() const override { return new FontIcoonEngine(naam_, kleur_); }
    QString key() const override { return QStringLiteral("veltrano-font-icoon"); }

private:
    QString naam_;
    QColor kleur_;
};

} // namespace

bool laadFont() {
    static bool geprobeerd = false;
    if (geprobeerd) return fontBeschikbaar();
    geprobeerd = true;
#ifdef VELTRANO_ICOONFONT_INGEBED
    initIcoonResources();
    int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/MaterialIcons-Regular.ttf"));
    if (id >= 0) {
        QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty()) fontFamilie() = families.first();
    }
#endif
    return fontBeschikbaar();
}

bool fontBeschikbaar() {
    return !fontFamilie().isEmpty();
}

QIcon icoon(const QString& naam, const QColor& kleur) {
    laadFont();
    return QIcon(new FontIcoonEngine(naam, kleur));
}

QIcon icoon(const QString& naam) {
    return icoon(naam, thema::kleur::opOppervlakVariant);
}

} // namespace veltrano::iconen
