"""The window as a screen reader gets it over AT-SPI: the children of the
window in reading order, the keys of the press actions, the press actions
themselves, and the preview's description when no tile can be written.

Run by run.sh on an X server and a session bus of its own; the argument is
the orbelle program. Exits 0 when every check passes."""

import os
import sys
import tempfile

import pyatspi

from reading import actions, application, check, descendant, failures, press, start, \
    top_window, wait_for

PROGRAM = os.path.abspath(sys.argv[1])
ADDRESS = "https://developer.mozilla.org/"
CELLS = ["Top-left corner", "Top side", "Top-right corner", "Left side",
         "Center of the preview", "Right side", "Bottom-left corner",
         "Bottom side", "Bottom-right corner"]
READING_ORDER = [
    "Orbelle", "Create quick corners for your tables!", "Orbelle logo",
    "Now you can create rounded corners for your tables in just seconds.",
    "Simply select the background color of your web page",
    "Then select the color that you want your corners - check that it looks good  ",
    "in the preview then select the \"Create corners\" button.",
    "Background color:", "Background color", "Choose the background color",
    "Corner and side color:", "Corner and side color", "Choose the corner and side color",
    "Preview", "Preview"] + CELLS + [
    "Corner size:", "Large", "Small", "Create corners",
    "Want to Make Money Online?",
    "Visit MDN Web Docs - Resources for Developers, by Developers"]

def window_in_reading_order(folder):
    # The window hands an address to the first xdg-open on the
    # path: this one notes it instead of starting a browser.
    opened = os.path.join(folder, "opened")
    os.mkdir(os.path.join(folder, "bin"))
    desktop = os.path.join(folder, "bin", "xdg-open")
    with open(desktop, "w") as script:
        script.write("#!/bin/sh\necho \"$1\" >> '%s'\n" % opened)
    os.chmod(desktop, 0o755)
    process = start(PROGRAM, folder, {"PATH": os.path.dirname(desktop) + os.pathsep + os.environ["PATH"]})
    try:
        app = application(process.pid)
        check(app is not None, "the program is on the accessibility bus")
        window = top_window(app, "Orbelle")
        check(window is not None, "the window is there")
        children = [window[i] for i in range(window.childCount)]
        showing = [c.name for c in children if c.getState().contains(pyatspi.STATE_SHOWING)]
        hidden = [c.name for c in children if not c.getState().contains(pyatspi.STATE_SHOWING)]
        check(showing == READING_ORDER, "the shown children come in reading order: %s" % showing)
        check(hidden == CELLS, "the hidden Small set follows: %s" % hidden)
        check(all(c.getIndexInParent() == i for i, c in enumerate(children)),
              "each child's index in the window is its place")
        names = [c.name for c in children]
        check("Banner" not in names and "Preview frame" not in names,
              "the banner's ground and the preview frame are not announced")

        by_name = {c.name: c for c in children}
        for name, key in [("Choose the background color", "Alt+B"),
                          ("Choose the corner and side color", "Alt+C"),
                          ("Want to Make Money Online?", "Alt+L"),
                          ("Visit MDN Web Docs - Resources for Developers, by Developers", "Alt+L")]:
            offered = actions(by_name[name])
            check(("Press", key) in offered, "%s offers Press with %s: %s" % (name, key, offered))
            check(key in by_name[name].description, "%s is described with its key" % name)

        for picker in ["Choose the background color", "Choose the corner and side color"]:
            press(by_name[picker])
            dialog = top_window(app, "Select Color")
            check(dialog is not None, "pressing %s opens the colour dialog" % picker)
            if dialog is not None:
                press(descendant(dialog, "Cancel", "push button"))
                check(wait_for(lambda: None if any(w is not None and w.name == "Select Color"
                                                   and w.getState().contains(pyatspi.STATE_SHOWING)
                                                   for w in app) else True, 10) is not None,
                      "the colour dialog closes on Cancel")

        press(by_name["Want to Make Money Online?"])
        # Read once the line is written, not just the file made.
        got = wait_for(lambda: open(opened).read().split() or None
                       if os.path.exists(opened) else None)
        check(got == [ADDRESS], "pressing the link opens %s: %s" % (ADDRESS, got))
    finally:
        process.terminate()
        process.wait()


def preview_without_tiles(folder):
    # A file where the working folder beside the program belongs, and the
    # cache folder under it: no tile can be written anywhere.
    open(os.path.join(folder, "_tmp"), "w").close()
    process = start(PROGRAM, folder, {"XDG_CACHE_HOME": os.path.join(folder, "_tmp", "cache")})
    try:
        app = application(process.pid)
        check(app is not None, "the program is on the accessibility bus")
        error = top_window(app, "Orbelle", role="alert")
        check(error is not None, "the error box comes first")
        press(descendant(error, "OK", "push button"))
        window = top_window(app, "Orbelle", role="filler", showing=True)
        check(window is not None, "the window shows after the error box")
        preview = [window[i] for i in range(window.childCount)
                   if window[i].name == "Preview" and window[i].getRoleName() == "image"]
        check(len(preview) == 1 and preview[0].description ==
              "Empty: no tiles, only a square of the corner color",
              "the preview says it is empty: %s" % [p.description for p in preview])
        cells = [window[i] for i in range(window.childCount)
                 if window[i].name in CELLS and window[i].name != "Center of the preview"]
        check(len(cells) == 16 and all(c.description == "Empty" for c in cells),
              "no cell claims a tile")
    finally:
        process.terminate()
        process.wait()


for case in (window_in_reading_order, preview_without_tiles):
    with tempfile.TemporaryDirectory() as folder:
        case(folder)

sys.exit(1 if failures else 0)
