/*
 * Shows only a title bar with a back button, above empty stretch. Back pops the navigator, and the
 * title is computed by titel_ from omg_ now and again on every language change.
 */
#include "screens/plaats_screen.h"

#include "language_provider.h"
#include "omgeving.h"
#include "widgets/navigator.h"
#include "widgets/titel_balk.h"

#include <QVBoxLayout>

namespace veltrano {

PlaatsScreen::PlaatsScreen(Omgeving& omgeving, Titel titel, QWidget* parent)
    : QWidget(parent), omg_(omgeving), titel_(std::move(titel)), balk_(new TitelBalk(true)) {
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    kolom->addWidget(balk_);
    kolom->addStretch(1);
    connect(balk_, &TitelBalk::terug, this, [this] { omg_.navigator.pop(); });
    auto vertaal = [this] { balk_->zetTitel(titel_(omg_)); };
    taalAbo_ = omg_.taal.luister(vertaal);
    vertaal();
}

} // namespace veltrano
