#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QWidget>

namespace veltrano {

// The first character of a name in upper case, "?" for an empty name.
QString beginletter(const QString& naam);

// A round badge with one bold character; clickable when it is used as a button.
class Badge : public QAbstractButton {
    Q_OBJECT
public:
    Badge(QColor achtergrond, QColor voorgrond, int straal, int letterGrootte, QWidget* parent = nullptr);

    void zetNaam(const QString& naam);
    // Shows a short label as it is ("2a"), not only its first character.
    void zetTekst(const QString& tekst);
    // A clickable badge shows a hover ring and a pointing cursor.
    void zetKlikbaar(bool klikbaar);
    QString teken() const { return text(); }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor achtergrond_;
    QColor voorgrond_;
    int straal_;
    int letterGrootte_;
    bool klikbaar_ = false;
};

// A round badge with an icon at its centre, as at the start of a project or calculation row.
class IcoonBadge : public QWidget {
    Q_OBJECT
public:
    IcoonBadge(int straal, int icoonMaat, QWidget* parent = nullptr);

    void zetIcoon(const QString& naam, const QColor& achtergrond, const QColor& voorgrond);
    const QString& icoonNaam() const { return naam_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int straal_;
    int icoonMaat_;
    QString naam_;
    QColor achtergrond_;
    QColor voorgrond_;
};

} // namespace veltrano
