#pragma once

#include <QPushButton>
#include <QWidget>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

class QHBoxLayout;
class QLabel;

namespace veltrano {

// One segment: a checkable button that shows where the keyboard is with a ring inside its outline
// (not after a click, which needs none).
class SegmentKnop : public QPushButton {
    Q_OBJECT
public:
    explicit SegmentKnop(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    bool focusNietVanMuis_ = true;
};

// A labelled single-choice selector: the label followed by ": " and a compact row of segments, one per
// value. It shows the value it is given (none selected when that is not among the values); choosing a
// segment reports that segment's value and changes nothing by itself. Each segment is a stop of Tab;
// Space chooses the one the keyboard is on, the arrow keys choose the one before or after it and take
// the keyboard there.
class SegmentKeuze : public QWidget {
    Q_OBJECT
public:
    explicit SegmentKeuze(QWidget* parent = nullptr);

    template <class T>
    void stel(const QString& label, const std::vector<T>& opties, const std::optional<T>& waarde,
              const std::type_identity_t<std::function<QString(const T&)>>& itemLabel,
              std::type_identity_t<std::function<void(const T&)>> onChanged) {
        QStringList teksten;
        int index = -1;
        for (std::size_t i = 0; i < opties.size(); ++i) {
            teksten << itemLabel(opties[i]);
            if (index < 0 && waarde && opties[i] == *waarde) index = static_cast<int>(i);
        }
        stelTeksten(label, teksten, index);
        bijKeuze_ = [opties, onChanged = std::move(onChanged)](int i) {
            if (i >= 0 && static_cast<std::size_t>(i) < opties.size())
                onChanged(opties[static_cast<std::size_t>(i)]);
        };
    }

    QString label() const;
    // The segments in order, and the one shown as selected (-1 for none).
    const std::vector<QPushButton*>& segmenten() const { return segmenten_; }
    int gekozenIndex() const { return gekozen_; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void stelTeksten(const QString& label, const QStringList& teksten, int index);
    void bijKlik(int index);

    QLabel* label_;
    QHBoxLayout* rij_;
    std::vector<QPushButton*> segmenten_;
    int gekozen_ = -1;
    std::function<void(int)> bijKeuze_;
};

} // namespace veltrano
