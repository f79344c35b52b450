#pragma once

#include <QComboBox>
#include <QWidget>
#include <functional>
#include <type_traits>
#include <vector>

namespace veltrano {

class OmlijndKader;

// A combo box that shows the chosen text on one line, cut off with an ellipsis when it is too long,
// and opens a list wide enough for its longest entry. Assistive technology gets its accessible name as
// its name and the chosen text as its value.
//
// Its open list (a window of its own with a list view, scroll bars and scrollers) is made when it is
// first opened rather than with the combo box: the drop-downs of the first screen would otherwise
// add a quarter of its widgets to the start-up. Until then, the changes of style and font that the
// list would follow are passed on when it is made.
class AfkappendeKeuzeLijst : public QComboBox {
    Q_OBJECT
public:
    explicit AfkappendeKeuzeLijst(QWidget* parent = nullptr);
    void showPopup() override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool heeftLijst() const;
    void maakLijst();

    bool stijlTeVolgen_ = false;
    bool fontTeVolgen_ = false;
};

// A labelled drop-down list over a fixed list of values, named by its label for assistive technology.
// It shows the value it is given; choosing an entry reports that entry's value and changes nothing by
// itself.
class DropdownRij : public QWidget {
    Q_OBJECT
public:
    explicit DropdownRij(QWidget* parent = nullptr);

    // The value must be one of the options; the owner guarantees it.
    template <class T>
    void stel(const QString& label, const std::vector<T>& opties, const T& waarde,
              const std::type_identity_t<std::function<QString(const T&)>>& itemLabel,
              std::type_identity_t<std::function<void(const T&)>> onChanged) {
        QStringList teksten;
        int index = -1;
        for (std::size_t i = 0; i < opties.size(); ++i) {
            teksten << itemLabel(opties[i]);
            if (index < 0 && opties[i] == waarde) index = static_cast<int>(i);
        }
        stelTeksten(label, teksten, index);
        bijKeuze_ = [opties, onChanged = std::move(onChanged)](int i) {
            if (i >= 0 && static_cast<std::size_t>(i) < opties.size())
                onChanged(opties[static_cast<std::size_t>(i)]);
        };
    }

    QComboBox* keuzeLijst() const { return lijst_; }
    QString label() const;

signals:
    // The index of the entry the user chose, after the owner has been told.
    void gekozen(int index);

private:
    void stelTeksten(const QString& label, const QStringList& teksten, int index);
    void bijActivering(int index);

    OmlijndKader* kader_;
    AfkappendeKeuzeLijst* lijst_;
    std::function<void(int)> bijKeuze_;
};

} // namespace veltrano
