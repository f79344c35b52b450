"""Walks Veltrano's screens over the desktop's accessibility bus (AT-SPI), as a screen reader reads them.

Run by scripts/atspi-walk, which starts the application on an empty data folder under a virtual display
and a private session bus. The walk makes a profile, calculates, and opens the catalogue, the projects
(with a new project) and the cable networks (with a new network and one section), using only what the
accessibility bus offers: named buttons pressed by their action and text typed into named fields. For
each screen it prints the interactive elements as a reader gets them (role, name, description, states)
and finally lists those without a name.
"""

import sys
import time

import pyatspi

INTERACTIEF = {
    "push button", "toggle button", "check box", "radio button", "combo box", "text", "password text",
    "entry", "spin button", "slider", "list item", "table", "list", "tree", "tree table", "table cell",
    "page tab", "menu item", "column header", "link",
}
STATEN = ["focusable", "focused", "checkable", "checked", "selected", "editable", "expandable", "expanded"]


def wacht(voorwaarde, seconden=20.0, wat="condition"):
    einde = time.time() + seconden
    while time.time() < einde:
        try:
            uitkomst = voorwaarde()
        except Exception:  # the tree changes under us while screens are built
            uitkomst = None
        if uitkomst:
            return uitkomst
        time.sleep(0.2)
    raise SystemExit(f"timed out waiting for {wat}")


def app():
    bureau = pyatspi.Registry.getDesktop(0)
    for i in range(bureau.childCount):
        kind = bureau.getChildAtIndex(i)
        if kind is not None and kind.name and "veltrano" in kind.name.lower():
            return kind
    return None


def staten(acc):
    s = acc.getState()
    return [n for n in STATEN if s.contains(getattr(pyatspi, "STATE_" + n.upper()))]


def zichtbaar(acc):
    s = acc.getState()
    return s.contains(pyatspi.STATE_SHOWING) and s.contains(pyatspi.STATE_VISIBLE)


def alle(acc, diepte=0, tot=40):
    """The shown descendants, depth first, with their depth; the cells of big tables are cut short."""
    if acc is None or diepte > tot:
        return
    yield acc, diepte
    rol = acc.getRoleName()
    n = acc.childCount
    if rol in ("table", "tree table", "list") and n > 40:
        n = 40
    for i in range(n):
        try:
            kind = acc.getChildAtIndex(i)
        except Exception:
            continue
        if kind is not None and zichtbaar(kind):
            yield from alle(kind, diepte + 1, tot)


def zoek(wortel, rol=None, naam=None, begint=None):
    for acc, _ in alle(wortel):
        if rol and acc.getRoleName() != rol:
            continue
        if naam is not None and acc.name != naam:
            continue
        if begint is not None and not (acc.name or "").startswith(begint):
            continue
        return acc
    return None


def regel(acc, diepte=0):
    tekst = f"{'  ' * diepte}[{acc.getRoleName()}] name={acc.name!r}"
    if acc.description:
        tekst += f" description={acc.description!r}"
    try:
        waarde = acc.queryText().getText(0, -1) if acc.getRoleName() in ("text", "entry") else ""
    except NotImplementedError:
        waarde = ""
    if waarde:
        tekst += f" text={waarde!r}"
    st = staten(acc)
    if st:
        tekst += " {" + ", ".join(st) + "}"
    return tekst


def toon(titel, wortel):
    print(f"\n=== {titel} ===")
    zonderNaam = []
    for acc, diepte in alle(wortel):
        rol = acc.getRoleName()
        if rol in INTERACTIEF or acc.getState().contains(pyatspi.STATE_FOCUSABLE):
            print(regel(acc, 0))
            if rol in INTERACTIEF and not (acc.name or "").strip() and rol != "table cell":
                zonderNaam.append(regel(acc))
    print(f"--- {len(zonderNaam)} interactive element(s) without a name")
    for z in zonderNaam:
        print("   ", z)
    return zonderNaam


def druk(acc):
    """Presses by the first action; an action that opens a modal dialog answers only once it closes."""
    try:
        acc.queryAction().doAction(0)
    except Exception:
        pass


def venster():
    a = app()
    for i in range(a.childCount):
        kind = a.getChildAtIndex(i)
        if kind is not None and zichtbaar(kind) and kind.getState().contains(pyatspi.STATE_ACTIVE):
            return kind
    return a.getChildAtIndex(0)


def dialoog():
    a = app()
    for i in range(a.childCount):
        kind = a.getChildAtIndex(i)
        if kind is not None and kind.getRoleName() == "dialog" and zichtbaar(kind):
            return kind
    return None


def vulDialoog(naam, bevestig):
    d = wacht(dialoog, wat="a dialog")
    veld = wacht(lambda: zoek(d, rol="text"), wat="the dialog's text field")
    print("dialog field:", regel(veld))
    veld.queryEditableText().setTextContents(naam)
    druk(wacht(lambda: zoek(d, rol="push button", naam=bevestig), wat=f"button {bevestig}"))
    wacht(lambda: dialoog() is None, wat="the dialog to close")


def main():
    wacht(app, 30, "Veltrano on the accessibility bus")
    fouten = []

    # Profile selection, then a new profile by its dialog.
    w = wacht(venster, wat="the window")
    fouten += toon("profile selection", w)
    druk(wacht(lambda: zoek(venster(), rol="push button", naam="Nieuw profiel"), wat="Nieuw profiel"))
    vulDialoog("Anna", "Toevoegen")

    # Home: input and, after Berekenen, the results.
    wacht(lambda: zoek(venster(), rol="push button", naam="Berekenen"), wat="the home screen")
    fouten += toon("home (input)", venster())
    druk(zoek(venster(), rol="push button", naam="Berekenen"))
    time.sleep(1.0)
    fouten += toon("home (input and results)", venster())

    # A switch before and after toggling.
    schakelaar = zoek(venster(), rol="check box")
    if schakelaar is not None:
        print("\nswitch before:", regel(schakelaar))
        druk(schakelaar)
        time.sleep(0.5)
        print("switch after: ", regel(schakelaar))
        druk(schakelaar)

    # The catalogue.
    druk(zoek(venster(), rol="push button", naam="Kabelcatalogus"))
    tabel = wacht(lambda: zoek(venster(), rol="table"), wat="the catalogue table")
    fouten += toon("catalogue", venster())
    print("\ntable:", regel(tabel), f"rows={tabel.queryTable().nRows} columns={tabel.queryTable().nColumns}")
    koppen = [tabel.queryTable().getColumnHeader(k) for k in range(tabel.queryTable().nColumns)]
    print("headers:", [k.name if k is not None else None for k in koppen])
    druk(zoek(venster(), rol="push button", naam="Terug"))

    # Projects, with a new project.
    druk(wacht(lambda: zoek(venster(), rol="push button", naam="Projecten"), wat="Projecten"))
    druk(wacht(lambda: zoek(venster(), rol="push button", naam="Nieuw project"), wat="Nieuw project"))
    vulDialoog("Kantoor", "Toevoegen")
    wacht(lambda: zoek(venster(), rol="list item"), wat="a project row")
    fouten += toon("projects", venster())
    druk(zoek(venster(), rol="push button", naam="Terug"))

    # Cable networks, with a new network and one section.
    druk(wacht(lambda: zoek(venster(), rol="push button", naam="Kabelnet (boomstructuur)"), wat="Kabelnet"))
    druk(wacht(lambda: zoek(venster(), rol="push button", naam="Nieuw kabelnet"), wat="Nieuw kabelnet"))
    vulDialoog("Hal Noord", "OK")
    boom = wacht(lambda: zoek(venster(), rol="list"), wat="the network tree")
    fouten += toon("network (new)", venster())
    # A section added from the keyboard: a click into the tree makes the window the active one (the
    # virtual display has no window manager), then Down onto the add row and Enter.
    x, y, b, h = boom.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(x + b // 2, y + h - 5, "b1c")
    time.sleep(0.5)
    boom.queryComponent().grabFocus()
    pyatspi.Registry.generateKeyboardEvent(0xFF54, None, pyatspi.KEY_SYM)  # Down: onto the add row
    time.sleep(0.3)
    pyatspi.Registry.generateKeyboardEvent(0xFF0D, None, pyatspi.KEY_SYM)  # Return
    d = wacht(dialoog, wat="the new section's dialog")
    toon("new section dialog", d)
    veld = zoek(d, rol="text")
    if veld is not None:
        veld.queryEditableText().setTextContents("Hoofdvoeding")
    pyatspi.Registry.generateKeyboardEvent(0xFF0D, None, pyatspi.KEY_SYM)
    wacht(lambda: dialoog() is None, wat="the dialog to close")
    time.sleep(1.0)
    fouten += toon("network with a section", venster())

    print(f"\n{len(fouten)} interactive element(s) without a name in all")
    return 1 if fouten else 0


if __name__ == "__main__":
    sys.exit(main())
