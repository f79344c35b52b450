/*
 * Tests Waarneembaar's listeners through a subclass that exposes its notification: listeners run
 * in the order they subscribed, and an Abonnement handle ends its subscription on opzeggen,
 * destruction or reassignment. Handles may outlive the store, and listeners may subscribe or
 * unsubscribe during a notification.
 */
#include "waarneembaar.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace veltrano {
namespace {

class Bron final : public Waarneembaar {
public:
    // Gives the tests a public way to trigger meldWijziging.
    void meld() const { meldWijziging(); }
};

TEST(Waarneembaar, CallsListenersInOrderUntilTheirHandleEnds) {
    Bron bron;
    std::vector<std::string> log;
    Abonnement a = bron.luister([&] { log.push_back("a"); });
    {
        Abonnement b = bron.luister([&] { log.push_back("b"); });
        bron.meld();
    }
    // b's handle was destroyed at the block's end, so only a runs here, and after a.opzeggen()
    // nothing runs.
    bron.meld();
    a.opzeggen();
    bron.meld();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a"}));
}

TEST(Waarneembaar, AHandleMayOutliveItsStore) {
    int gemeld = 0;
    Abonnement los;
    Abonnement verplaatst;
    {
        auto bron = std::make_unique<Bron>();
        los = bron->luister([&] { ++gemeld; });
        verplaatst = bron->luister([&] { ++gemeld; });
        bron->meld();
    }
    // The store is gone: ending, moving and destroying the handles touch nothing of it.
    los.opzeggen();
    Abonnement nogEens = std::move(verplaatst);
    nogEens.opzeggen();
    EXPECT_EQ(gemeld, 2);
}

TEST(Waarneembaar, MovedHandlesKeepOrEndTheRightSubscription) {
    Bron bron;
    int a = 0, b = 0;
    Abonnement houder = bron.luister([&] { ++a; });
    Abonnement verplaatst = std::move(houder);
    houder.opzeggen(); // the moved-from handle no longer owns anything
    bron.meld();
    // Assigning over a live handle ends its old subscription, so the next meld reaches only b.
    verplaatst = bron.luister([&] { ++b; }); // ends the first subscription
    bron.meld();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
}

TEST(Waarneembaar, ListenersMayChangeSubscriptionsWhileBeingCalled) {
    Bron bron;
    std::vector<std::string> log;
    Abonnement later;
    Abonnement nieuw;
    Abonnement zelf;
    bool aangemeld = false;
    Abonnement eerste = bron.luister([&] {
        log.push_back("eerste");
        later.opzeggen();
        if (!aangemeld) nieuw = bron.luister([&] { log.push_back("nieuw"); });
        aangemeld = true;
    });
    zelf = bron.luister([&] {
        log.push_back("zelf");
        zelf.opzeggen();
    });
    later = bron.luister([&] { log.push_back("later"); });
    // First meld: eerste ends later before it is reached and adds nieuw, which is not called this
    // round, and zelf ends itself. Second meld runs only eerste and nieuw.
    bron.meld();
    bron.meld();
    EXPECT_EQ(log, (std::vector<std::string>{"eerste", "zelf", "eerste", "nieuw"}));
}

} // namespace
} // namespace veltrano
