// The real program reading NDJSON or CSV from a pipe: the result of a line comes out while the input
// is still open, so a program can write a line and wait for its result.

#include "berekening/ontwerper.h"
#include "berekening/rapport.h"
#include "data/catalogus.h"
#include "l10n/app_localizations.h"
#include "resultaat_csv.h"
#include "resultaat_json.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace veltrano;

namespace {

// veltrano-cli with both standard streams on pipes; killed when the test ends without closing it.
class Kind {
public:
    explicit Kind(const std::vector<std::string>& argumenten) {
        int in[2], uit[2];
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(uit, O_CLOEXEC) != 0) return;
        std::vector<char*> argv;
        std::vector<std::string> kopie{VELTRANO_CLI};
        kopie.insert(kopie.end(), argumenten.begin(), argumenten.end());
        for (auto& a : kopie)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(in[0], STDIN_FILENO);
            ::dup2(uit[1], STDOUT_FILENO);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(uit[1]);
        schrijf_ = in[1];
        lees_ = uit[0];
    }
    ~Kind() {
        sluitInvoer();
        if (lees_ >= 0) ::close(lees_);
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    bool gestart() const { return pid_ > 0; }

    bool schrijf(const std::string& tekst) {
        std::size_t klaar = 0;
        while (klaar < tekst.size()) {
            const ssize_t n = ::write(schrijf_, tekst.data() + klaar, tekst.size() - klaar);
            if (n <= 0) return false;
            klaar += static_cast<std::size_t>(n);
        }
        return true;
    }

    void sluitInvoer() {
        if (schrijf_ >= 0) ::close(schrijf_);
        schrijf_ = -1;
    }

    // The output up to and including `einde`, or what came before the time ran out or the output ended.
    std::string leesTot(const std::string& einde, std::chrono::seconds tijd = std::chrono::seconds(20)) {
        const auto tot = std::chrono::steady_clock::now() + tijd;
        for (;;) {
            if (const auto p = buffer_.find(einde); p != std::string::npos) {
                std::string uit = buffer_.substr(0, p + einde.size());
                buffer_.erase(0, p + einde.size());
                return uit;
            }
            const auto over =
                std::chrono::duration_cast<std::chrono::milliseconds>(tot - std::chrono::steady_clock::now());
            if (over.count() <= 0) break;
            pollfd p{lees_, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(over.count())) <= 0) break;
            char blok[4096];
            const ssize_t n = ::read(lees_, blok, sizeof blok);
            if (n <= 0) break;
            buffer_.append(blok, static_cast<std::size_t>(n));
        }
        return std::exchange(buffer_, {});
    }

    // The exit status, once the program ended by itself; -1 when it did not within the time.
    int status(std::chrono::seconds tijd = std::chrono::seconds(20)) {
        const auto tot = std::chrono::steady_clock::now() + tijd;
        while (std::chrono::steady_clock::now() < tot) {
            int s = 0;
            if (::waitpid(pid_, &s, WNOHANG) == pid_) {
                pid_ = -1;
                return WIFEXITED(s) ? WEXITSTATUS(s) : -1;
            }
            ::usleep(10'000);
        }
        return -1;
    }

private:
    pid_t pid_ = -1;
    int schrijf_ = -1;
    int lees_ = -1;
    std::string buffer_;
};

TEST(CalcStroom, ElkResultaatKomtVoordatDeInvoerEindigt) {
    // A program that stopped early must fail the test, not end it.
    const auto vorig = std::signal(SIGPIPE, SIG_IGN);
    const Invoer a{};
    const Invoer b = Invoer{}.copyWith({.stroomA = 63, .lengteM = 80});
    const std::string regelA = a.toJson().dump() + "\n";
    const std::string regelB = b.toJson().dump() + "\n";
    auto ndjson = [](const Invoer& i) {
        return cli::resultaatNaarJson(KabelOntwerper(i, standaardCatalogus()).bereken()).dump() + "\n";
    };
    auto rapport = [](const Invoer& i) {
        const LokaleTijd moment =
            std::chrono::local_days{std::chrono::year{2025} / 3 / 8} + std::chrono::hours{14};
        return berekeningRapportTekst(i, KabelOntwerper(i, standaardCatalogus()).bereken(),
                                      AppLocalizations("en"), moment) +
               "\f\n";
    };
    auto csv = [](const std::string& naam, const Invoer& i) {
        std::string uit;
        cli::schrijfCsvResultaat(uit, naam, KabelOntwerper(i, standaardCatalogus()).bereken(),
                                 AppLocalizations("nl"));
        return uit;
    };
    std::string csvKop;
    cli::schrijfCsvKop(csvKop, AppLocalizations("nl"));
    struct Geval {
        const char* naam;
        std::vector<std::string> argumenten;
        std::string eersteInvoer; // written before the first result is awaited
        std::string tweedeInvoer; // written after it
        std::string einde;        // what ends one result
        std::string eerste, tweede;
    };
    const Geval gevallen[] = {
        {"ndjson",
         {"calc", "--input-format", "ndjson", "--format", "ndjson"},
         regelA,
         regelB,
         "\n",
         ndjson(a),
         ndjson(b)},
        {"report",
         {"calc", "--input-format", "ndjson", "--format", "report", "--lang", "en", "--at",
          "2025-03-08T14:00"},
         regelA,
         regelB,
         "\f\n",
         rapport(a),
         rapport(b)},
        // Detected: a second line tells it is NDJSON.
        {"herkend", {"calc", "--format", "ndjson"}, regelA + regelA, "", "\n", ndjson(a), ndjson(a)},
        {"csv in",
         {"calc", "--input-format", "csv", "--format", "ndjson"},
         "stroomA,lengteM\r\n32,25\r\n",
         "63,80\r\n",
         "\n",
         ndjson(a),
         ndjson(b)},
        // The header row first, then each row as soon as it is read.
        {"csv in en uit",
         {"calc", "--input-format", "csv", "--format", "csv"},
         "naam,stroomA,lengteM\nA,32,25\n",
         "",
         "\r\n",
         csvKop,
         csv("A", a)},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Kind kind(g.argumenten);
        ASSERT_TRUE(kind.gestart());
        ASSERT_TRUE(kind.schrijf(g.eersteInvoer));
        EXPECT_EQ(kind.leesTot(g.einde), g.eerste) << "no result while the input is open";
        ASSERT_TRUE(kind.schrijf(g.tweedeInvoer));
        EXPECT_EQ(kind.leesTot(g.einde), g.tweede);
        kind.sluitInvoer();
        EXPECT_EQ(kind.leesTot("\n", std::chrono::seconds(5)), "") << "nothing more";
        EXPECT_EQ(kind.status(), 0);
    }
    std::signal(SIGPIPE, vorig);
}

} // namespace
