// What start-up does before the window exists: the heap set aside, the fonts read alongside.

#include "lettertypen_vooraf.h"
#include "opstart_geheugen.h"
#include "util/grote_paginas.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>
#include <QTest>

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

using namespace veltrano;

namespace {

#if defined(__GLIBC__) && defined(MADV_POPULATE_WRITE)
long paginaFoutenVanDezeDraad() {
    rusage gebruik{};
    getrusage(RUSAGE_THREAD, &gebruik);
    return gebruik.ru_minflt;
}

bool kernelMaaktPaginasKlaar() {
    const auto pagina = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    void* p = mmap(nullptr, pagina, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) return false;
    const bool kan = madvise(p, pagina, MADV_POPULATE_WRITE) == 0;
    munmap(p, pagina);
    return kan;
}
#endif

} // namespace

class OpstartTest : public QObject {
    Q_OBJECT

private slots:
    // The fonts were read on the other thread while the QApplication was made: once waited for, text
    // is measured as always.
    void lettertypenNaHetWachten() {
        QVERIFY(!QFontDatabase::families().isEmpty());
        QVERIFY(QFontMetrics(QApplication::font()).horizontalAdvance(QStringLiteral("Veltrano")) > 0);
    }

    // While starting, a large block (such as the window's image) comes from the heap set aside in huge
    // pages (or made ready without them): touching it takes next to no page faults. Afterwards large
    // blocks get mappings of their own again.
    void heapVoorbereidEnHersteld() {
#if defined(__GLIBC__) && defined(MADV_POPULATE_WRITE)
        if (!kernelMaaktPaginasKlaar()) QSKIP("this kernel cannot make pages ready in advance");
        constexpr std::size_t blokMaat = 4u << 20;
        bereidGeheugenVoor();
        const std::size_t eigenMappingsVoor = mallinfo2().hblkhd;
        const long foutenVoor = paginaFoutenVanDezeDraad();
        auto* blok = static_cast<char*>(std::malloc(blokMaat));
        QVERIFY(blok != nullptr);
        for (std::size_t i = 0; i < blokMaat; i += 4096)
            blok[i] = 1;
        const long fouten = paginaFoutenVanDezeDraad() - foutenVoor;
        const std::size_t eigenMappingsMetBlok = mallinfo2().hblkhd;
        // Where the kernel has huge pages, the supply is asked to come in them.
        const bool grotePaginas = grotePaginasGevraagd(blok + blokMaat - 1);
        std::free(blok);
        herstelGeheugen();
        QCOMPARE(eigenMappingsMetBlok, eigenMappingsVoor);
        // 1,024 pages touched; without the preparation each one is a fault.
        QVERIFY2(fouten < 64, qPrintable(QStringLiteral("%1 page faults").arg(fouten)));
        if (QFile::exists(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled")))
            QVERIFY(grotePaginas);

        auto* later = static_cast<char*>(std::malloc(blokMaat));
        QVERIFY(later != nullptr);
        const std::size_t eigenMappingsLater = mallinfo2().hblkhd;
        std::free(later);
        QVERIFY(eigenMappingsLater >= eigenMappingsVoor + blokMaat);
#else
        QSKIP("the heap is prepared only with the GNU C library on Linux");
#endif
    }
};

int main(int argc, char** argv) {
    // In the order of the application's own start.
    LettertypenVooraf lettertypen;
    QApplication app(argc, argv);
    lettertypen.wacht();
    OpstartTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "opstart_test.moc"
