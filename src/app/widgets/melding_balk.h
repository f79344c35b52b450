#pragma once

#include <QFrame>

class QLabel;
class QTimer;

namespace veltrano {

// The transient message bar: a dark bar at the bottom of its parent that shows one message for a
// while and then hides. A message is one paragraph: line breaks and control characters in it are
// shown as blanks and signs.
class MeldingBalk : public QFrame {
    Q_OBJECT
public:
    explicit MeldingBalk(QWidget* parent);

    void toon(const QString& tekst, int duurMs = 4000);
    QString tekst() const;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void plaats();

    QLabel* tekst_;
    QTimer* timer_;
};

} // namespace veltrano
