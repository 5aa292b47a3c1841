"""The real program's save dialog and Ctrl+Q, used as a person does: a page
that is there is replaced only after "Yes", and "No" returns to the dialog
with the page as it was; after a write into a missing folder fails, the next
dialog offers the path whole, as it was typed; Ctrl+Q ends the program.

Run by run.sh on an X server and a session bus of its own; the argument is
the orbelle program. Exits 0 when every check passes."""

import os
import subprocess
import sys
import tempfile

import pyatspi

from reading import application, check, descendant, failures, press, start, top_window, wait_for

PROGRAM = os.path.abspath(sys.argv[1])


def showing(accessible):
    return accessible is not None and accessible.getState().contains(pyatspi.STATE_SHOWING)


def closed(app, name, role):
    def find():
        open_now = [w for w in app if w is not None and w.name == name
                    and w.getRoleName() == role and showing(w)]
        return None if open_now else True
    return wait_for(find, 10) is not None


def shown_text(box):
    """The box's message as one line, however it is wrapped."""
    labels = pyatspi.findAllDescendants(box, lambda o: o.getRoleName() == "label")
    texts = []
    for label in labels:
        text = " ".join(label.name.split())
        if text and text not in texts:
            texts.append(text)
    return " | ".join(texts)


def alert_saying(app, title, expected, what):
    """The alert box titled so once it shows, checked to be there and to say
    expected; None when it never showed."""
    box = top_window(app, title, role="alert", showing=True)
    check(box is not None, what)
    if box is not None:
        said = shown_text(box)
        check(said == expected, "%s, saying: %s" % (what, said))
    return box


def name_field(dialog):
    return descendant(dialog, "File name:", "text")


def choose(dialog, path):
    # Typed into the field with the focus in it, as a person types: the
    # dialog then lets go of any file selected in its list.
    field = name_field(dialog)
    field.queryComponent().grabFocus()
    wait_for(lambda: True if field.getState().contains(pyatspi.STATE_FOCUSED) else None, 5)
    field.queryEditableText().setTextContents(path)
    press(descendant(dialog, "Save", "push button"))


def save_dialog(app):
    return top_window(app, "Save As", role="dialog", showing=True)


def replace_only_after_yes(app, site, dialog):
    page = os.path.join(site, "index.html")
    with open(page, "w") as mine:
        mine.write("my own page")
    choose(dialog, page)
    question = alert_saying(app, "Save As", "index.html already exists. Do you want to replace it?",
                            "choosing an existing page asks before replacing it, naming the page")
    if question is None:
        return
    press(descendant(question, "No", "push button"))
    check(closed(app, "Save As", "alert"), "No closes the question")
    check(showing(dialog), "No returns to the dialog")
    with open(page) as mine:
        check(mine.read() == "my own page", "No leaves the page as it was")
    check(sorted(os.listdir(site)) == ["index.html"], "No writes no tile: %s" % os.listdir(site))
    press(descendant(dialog, "Cancel", "push button"))
    check(closed(app, "Save As", "dialog"), "Cancel closes the dialog")


def path_kept_after_a_failed_write(app, folder, window):
    press(descendant(window, "Create corners", "push button"))
    dialog = save_dialog(app)
    check(dialog is not None, "Create corners opens the dialog")
    if dialog is None:
        return
    missing = os.path.join(folder, "missing", "new", "corners.html")
    choose(dialog, missing)
    error = alert_saying(app, "Orbelle", 'Cannot create file "%s". The folder "%s" does not exist.'
                         % (missing, os.path.dirname(missing)),
                         "a page in a missing folder gets an error box naming the folder")
    if error is None:
        return
    press(descendant(error, "OK", "push button"))
    check(closed(app, "Orbelle", "alert"), "OK closes the error box")
    press(descendant(window, "Create corners", "push button"))
    dialog = save_dialog(app)
    check(dialog is not None, "Create corners opens the dialog again")
    if dialog is None:
        return
    offered = name_field(dialog).queryText().getText(0, -1)
    check(offered == missing, "the next dialog offers the path as typed: %s" % offered)
    press(descendant(dialog, "Cancel", "push button"))
    check(closed(app, "Save As", "dialog"), "Cancel closes the dialog")
    check(not os.path.exists(os.path.join(folder, "missing")), "no folder was made")


def ctrl_q_ends_the_program(process):
    # Keys through the X server, to the window the program shows.
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(process.pid),
                    "--name", "^Orbelle$", "windowfocus", "key", "ctrl+q"],
                   timeout=30, check=False)
    try:
        status = process.wait(10)
    except subprocess.TimeoutExpired:
        status = None
    check(status == 0, "Ctrl+Q ends the program with status 0: %s" % status)


with tempfile.TemporaryDirectory() as folder:
    site = os.path.join(folder, "site")
    os.mkdir(site)
    process = start(PROGRAM, folder, {})
    try:
        app = application(process.pid)
        check(app is not None, "the program is on the accessibility bus")
        window = top_window(app, "Orbelle", role="filler", showing=True)
        check(window is not None, "the window is there")
        press(descendant(window, "Create corners", "push button"))
        dialog = save_dialog(app)
        check(dialog is not None, "Create corners opens the save dialog")
        if dialog is not None:
            replace_only_after_yes(app, site, dialog)
        path_kept_after_a_failed_write(app, folder, window)
        ctrl_q_ends_the_program(process)
    finally:
        if process.poll() is None:
            process.terminate()
            process.wait()

sys.exit(1 if failures else 0)
