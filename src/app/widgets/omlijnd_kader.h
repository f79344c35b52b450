#pragma once

#include <QWidget>

class QHBoxLayout;

namespace veltrano {

// The dense outlined box of the form fields: a rounded outline with the caption floating in a gap
// of its top edge. The outline turns primary while one of its children has the keyboard focus, and
// the error colour while the owner marks what it holds as not taken over.
class OmlijndKader : public QWidget {
    Q_OBJECT
public:
    explicit OmlijndKader(QWidget* parent = nullptr);

    void zetLabel(const QString& label);
    const QString& label() const { return label_; }
    void zetFout(bool fout);
    bool fout() const { return fout_; }
    // Adds a child to the row inside the box.
    void voegToe(QWidget* kind, int stretch = 0);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int labelHoogte() const;
    void werkMargesBij();
    bool heeftFocus() const;

    QString label_;
    bool fout_ = false;
    QHBoxLayout* rij_;
};

} // namespace veltrano
