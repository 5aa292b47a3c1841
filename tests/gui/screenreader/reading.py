"""What the AT-SPI checks of the window share: finding the program's windows
and controls on the accessibility bus, pressing them, and noting each check."""

import os
import shutil
import subprocess
import time

import pyatspi
from gi.repository import GLib

failures = []


def check(condition, what):
    print(("ok    " if condition else "FAIL  ") + what)
    if not condition:
        failures.append(what)


def wait_for(find, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = find()
        except GLib.GError:
            # An object that went away while it was read, as a dialog does
            # when it closes: the next look no longer finds it.
            found = None
        if found is not None:
            return found
        time.sleep(0.1)
    return None


def application(pid):
    def find():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                return app
        return None
    return wait_for(find)


def top_window(app, name, role=None, showing=False):
    def find():
        for window in app:
            if (window is not None and window.name == name and window.childCount > 0
                    and (role is None or window.getRoleName() == role)
                    and (not showing or window.getState().contains(pyatspi.STATE_SHOWING))):
                return window
        return None
    return wait_for(find)


def descendant(root, name, role):
    return pyatspi.findDescendant(root, lambda o: o.name == name and o.getRoleName() == role)


def press(accessible):
    action = accessible.queryAction()
    for index in range(action.nActions):
        if action.getName(index) == "Press":
            action.doAction(index)
            return


def actions(accessible):
    try:
        action = accessible.queryAction()
    except NotImplementedError:
        return []
    return [(action.getName(i), action.getKeyBinding(i)) for i in range(action.nActions)]


def start(built, folder, environment):
    """Starts a copy of the built program in the folder, with Qt's bridge on."""
    program = os.path.join(folder, "orbelle")
    shutil.copy(built, program)
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               **environment)
    return subprocess.Popen([program], cwd=folder, env=env)
