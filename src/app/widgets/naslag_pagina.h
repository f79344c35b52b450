#pragma once

#include "waarneembaar.h"

#include <QWidget>

class QHBoxLayout;
class QScrollArea;
class QVBoxLayout;

namespace veltrano {

struct Omgeving;
class TitelBalk;

// A read-only page opened on top of the home screen: a title bar with a back button over a scrolling
// column. The page is built anew, title and content, whenever the language changes; the scroll
// position stays where it was.
class NaslagPagina : public QWidget {
    Q_OBJECT
public:
    TitelBalk* titelBalk() const { return balk_; }
    QScrollArea* scrollVak() const { return vak_; }

protected:
    NaslagPagina(Omgeving& omgeving, QWidget* parent);

    // The title in the current language.
    virtual QString titel() const = 0;
    // Fills the empty column with the content in the current language.
    virtual void vul(QVBoxLayout* kolom) = 0;
    // Builds the page for the first time; the derived constructor calls it last.
    void bouw();

    Omgeving& omg_;

private:
    TitelBalk* balk_;
    QScrollArea* vak_;
    QHBoxLayout* rij_;
    QWidget* kolomWidget_ = nullptr;
    Abonnement taalAbo_;
};

} // namespace veltrano
