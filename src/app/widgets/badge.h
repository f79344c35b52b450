#pragma once

#include <QAbstractButton>
#include <QColor>

namespace veltrano {

// The first character of a name in upper case, "?" for an empty name.
QString beginletter(const QString& naam);

// A round badge with one bold character; clickable when it is used as a button.
class Badge : public QAbstractButton {
    Q_OBJECT
public:
    Badge(QColor achtergrond, QColor voorgrond, int straal, int letterGrootte, QWidget* parent = nullptr);

    void zetNaam(const QString& naam);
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

} // namespace veltrano
