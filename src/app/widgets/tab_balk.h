#pragma once

#include <QStringList>
#include <QTabBar>

namespace veltrano {

// A bar of tabs that share the width: each tab an icon and a text, centred, the chosen one in the
// primary colour and underlined.
class TabBalk : public QTabBar {
    Q_OBJECT
public:
    explicit TabBalk(QWidget* parent = nullptr);

    int voegTabToe(const QString& icoonNaam);

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList iconen_;
};

} // namespace veltrano
