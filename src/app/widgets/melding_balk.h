#pragma once

#include <QFrame>
#include <QPointer>

class QLabel;
class QTimer;

namespace veltrano {

// The transient message bar: a dark bar at the bottom of its parent that shows one message for a
// while and then hides. A message is one paragraph: line breaks and control characters in it are
// shown as blanks and signs. It keeps clear of the control that has the keyboard focus when it is
// shown (the button that saved the file, say): over it, the bar stands just above it instead.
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
    QPointer<QWidget> vrijHouden_;
};

} // namespace veltrano
