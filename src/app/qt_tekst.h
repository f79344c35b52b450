#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace veltrano {

// Texts of the core (UTF-8) as Qt texts and back.
inline QString qs(std::string_view tekst) {
    return QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size()));
}
inline std::string ss(const QString& tekst) {
    return tekst.toStdString();
}

} // namespace veltrano
