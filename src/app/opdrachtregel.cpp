/*
 * Reads the command line twice with the same set of options. The first pass runs on the raw argv
 * before the application object exists and answers only help and version. The second pass runs on
 * what Qt left after taking its own options: an unknown option or a stray argument is named on
 * stderr and gives exit status 1, otherwise the smoke flag is returned. The help text ends with a
 * note, chosen per platform, on the variable that moves the data folder.
 */
#include "opdrachtregel.h"

#include "versie.h"

#include <QCommandLineParser>
#include <cstdio>

namespace veltrano {

namespace {

// As a failed start; 2 means that another instance holds the data folder.
constexpr int kStatusGebruiksfout = 1;

const QString kHelp = QStringLiteral("help");
const QString kVersion = QStringLiteral("version");
const QString kSmoke = QStringLiteral("smoke");

#if defined(_WIN32)
const char* const kOmgeving = R"(
Environment:
  VELTRANO_DATA_DIR  Folder of the data file veltrano.db; default %APPDATA%\Veltrano.
)";
#elif defined(__APPLE__)
const char* const kOmgeving = R"(
Environment:
  VELTRANO_DATA_DIR  Folder of the data file veltrano.db; default
                     ~/Library/Application Support/Veltrano.
)";
#else
const char* const kOmgeving = R"(
Environment:
  VELTRANO_DATA_DIR  Folder of the data file veltrano.db; default $XDG_DATA_HOME/veltrano, or
                     ~/.local/share/veltrano when XDG_DATA_HOME is not set.
)";
#endif

// Shared by both passes so that they know exactly the same options.
void maakOpties(QCommandLineParser& parser) {
    // Qt's own options are single-dash words (-platform, -reverse); read as compacted short options
    // they would spell -v or -h.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Veltrano sizes low-voltage power cables after IEC 60364-5-52 / NEN 1010."));
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), kHelp},
                                        QStringLiteral("Print this help and exit.")));
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("v"), kVersion},
                                        QStringLiteral("Print the version and exit.")));
    parser.addOption(QCommandLineOption(kSmoke, QStringLiteral("Start, paint the first window, print the "
                                                               "milliseconds from process start to that "
                                                               "paint, and quit.")));
}

// Converts to the local 8-bit encoding and flushes at once, so the text is out before the program
// returns its status or goes on starting.
void schrijf(std::FILE* stroom, const QString& tekst) {
    std::fputs(tekst.toLocal8Bit().constData(), stroom);
    std::fflush(stroom);
}

} // namespace

std::optional<int> beantwoordInfoOpties(int argc, char* argv[]) {
    QStringList argumenten;
    for (int i = 0; i < argc; ++i)
        argumenten << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    maakOpties(parser);
    // Errors wait for leesOpdrachtregel: Qt's own options are still unknown here.
    (void)parser.parse(argumenten);
    // Help is checked first: with both "--help" and "--version" given, only the help is printed
    // and 0 returned.
    if (parser.isSet(kHelp)) {
        // Without an application object the parser does not know the program's name.
        QString tekst = parser.helpText();
        tekst.replace(QStringLiteral("<executable_name>"), QStringLiteral("veltrano"));
        schrijf(stdout, tekst + QString::fromUtf8(kOmgeving));
        return 0;
    }
    if (parser.isSet(kVersion)) {
        schrijf(stdout, QStringLiteral("veltrano " VELTRANO_VERSIE "\n"));
        return 0;
    }
    return std::nullopt;
}

std::variant<Opdrachtregel, int> leesOpdrachtregel(const QStringList& argumenten) {
    QCommandLineParser parser;
    maakOpties(parser);
    // Fails on an option not made in maakOpties, since Qt's own options are gone by now.
    if (!parser.parse(argumenten)) {
        schrijf(stderr, QStringLiteral("veltrano: %1 (see --help)\n").arg(parser.errorText()));
        return kStatusGebruiksfout;
    }
    // For example "veltrano foo" leaves "foo" as a positional argument, prints "unexpected
    // argument: foo" and returns 1; only the first stray argument is named.
    if (!parser.positionalArguments().isEmpty()) {
        schrijf(stderr, QStringLiteral("veltrano: unexpected argument: %1 (see --help)\n")
                            .arg(parser.positionalArguments().constFirst()));
        return kStatusGebruiksfout;
    }
    return Opdrachtregel{.smoke = parser.isSet(kSmoke)};
}

} // namespace veltrano
