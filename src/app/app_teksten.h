#pragma once

#include <QString>

namespace veltrano {

// Texts of the application frame that the interface text table does not hold: what is said when
// the data cannot be opened or saved, or when another instance already works on the data.
class AppTeksten {
public:
    explicit AppTeksten(bool isNL) : isNL_(isNL) {}

    QString alGeopendTitel() const;
    QString alGeopend() const;
    QString startMisluktTitel() const;
    QString startMislukt(const QString& detail) const;
    QString opslaanMislukt(const QString& detail) const;

private:
    bool isNL_;
};

} // namespace veltrano
