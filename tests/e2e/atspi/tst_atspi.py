#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Velmora LLC
# SPDX-License-Identifier: GPL-3.0-or-later

"""The program as a screen reader sees it: started against the real service, walked
through the accessibility bus of a private D-Bus session (run under dbus-run-session)."""
import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

INTERACTIVE = {"push button", "check box", "page tab", "text", "entry", "combo box", "list item",
               "radio button", "spin button", "toggle button", "link", "table row"}
# The calculator's value fields: name, minimum, maximum and step.
VALUE_FIELDS = [("Home price", 10, 100000000, 5000), ("Downpayment", 0, 99, 0.5), ("Rate", 0.125, 50, 0.125),
                ("Term", 1, 100, 1), ("Taxes", 0, 10000000, 100), ("Insurance", 0, 10000000, 100),
                ("PMI", 0, 10, 0.01)]
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message, flush=True)
    return condition


def start_service(tmp):
    data = os.path.join(tmp, "data")
    shutil.copytree(os.environ["QUARVEL_SERVICE_DATA"], data)
    port_file = os.path.join(tmp, "port")
    log = open(os.path.join(tmp, "service.log"), "wb")
    proc = subprocess.Popen([os.environ["QUARVEL_SERVICE_BIN"], "--bind", "127.0.0.1", "--port", "0",
                             "--port-file", port_file, "--data", data,
                             "--hits", os.path.join(tmp, "hits.sqlite")], stdout=log, stderr=log)
    for _ in range(300):
        if os.path.exists(port_file) and open(port_file).read().strip():
            return proc, int(open(port_file).read().strip())
        time.sleep(0.05)
    proc.kill()
    sys.exit("the service did not start")


def showing(obj):
    try:
        return obj.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def walk(obj, parent_path=""):
    """Yields (object, path) for every shown object below obj."""
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is None or not showing(child):
            continue
        path = parent_path + "/" + child.getRoleName() + ("'%s'" % child.name if child.name else "")
        yield child, path
        yield from walk(child, path)


def check_tree(frame, where):
    """Every interactive object has a role and a name; no two siblings share both."""
    count = 0
    for obj, path in walk(frame):
        role = obj.getRoleName()
        if role not in INTERACTIVE:
            continue
        count += 1
        check(obj.name.strip() != "", "%s: no name for %s" % (where, path))
        names = [(c.getRoleName(), c.name) for c in (obj.parent.getChildAtIndex(j)
                                                     for j in range(obj.parent.childCount))
                 if c is not None and showing(c)]
        check(names.count((role, obj.name)) == 1, "%s: siblings share %s" % (where, path))
    check(count > 0, "%s: interactive objects found" % where)
    print("%s: %d interactive objects, each named" % (where, count), flush=True)


def find(frame, role, name, timeout=10.0):
    end = time.time() + timeout
    while time.time() < end:
        for obj, _ in walk(frame):
            if obj.getRoleName() == role and obj.name == name:
                return obj
        time.sleep(0.2)
    return None


def press(obj):
    action = obj.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    index = names.index("Press") if "Press" in names else 0
    action.doAction(index)


def focused(frame):
    """The focused control: holders of the focus report it too, the control comes last."""
    found = None
    for obj, _ in walk(frame):
        try:
            if obj.getState().contains(pyatspi.STATE_FOCUSED):
                found = obj
        except Exception:
            pass
    return found


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "60"] + list(names), check=True)
    time.sleep(0.4)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], check=True)
    time.sleep(0.3)


def tab_to(frame, role, name=None, limit=60):
    """Tab until a control of the role (and name, when given) has the focus; False when
    the chain never reaches one."""
    for _ in range(limit):
        obj = focused(frame)
        if obj is not None and obj.getRoleName() == role and name in (None, obj.name):
            return True
        keys("Tab")
    return check(False, "Tab reaches %s %r (last: %s)" % (role, name, describe(focused(frame))))


def value_of(obj):
    return obj.queryValue().currentValue


def check_value_fields(frame):
    """Each value field is a spin button with its number, bounds and step, and its shown
    text in the description."""
    for name, low, high, step in VALUE_FIELDS:
        obj = find(frame, "spin button", name, 2)
        if not check(obj is not None, "the %s field is a spin button" % name):
            continue
        value = obj.queryValue()
        check((value.minimumValue, value.maximumValue) == (low, high),
              "%s bounds %s..%s" % (name, value.minimumValue, value.maximumValue))
        check(abs(value.minimumIncrement - step) < 1e-9, "%s step %s" % (name, value.minimumIncrement))
        check(low <= value.currentValue <= high, "%s value %s" % (name, value.currentValue))
        check(obj.description != "", "%s reads its shown value" % name)
    print("value fields: spin buttons with values", flush=True)


def expanded(obj):
    """True or False for an expandable object, None for any other."""
    states = obj.getState()
    if not states.contains(pyatspi.STATE_EXPANDABLE):
        return None
    return states.contains(pyatspi.STATE_EXPANDED)


def enabled(obj):
    states = obj.getState()
    return states.contains(pyatspi.STATE_ENABLED) or states.contains(pyatspi.STATE_SENSITIVE)


def check_schedule(frame):
    """The schedule is a table of every row, off screen too, with its column titles."""
    # Below the view at first, so not among the shown objects; its cells are not walked.
    def search(obj):
        for i in range(obj.childCount):
            child = obj.getChildAtIndex(i)
            if child is None:
                continue
            if child.getRoleName() == "table":
                if child.name == "Payment schedule":
                    return child
                continue
            found = search(child)
            if found is not None:
                return found
        return None
    table = search(frame)
    if not check(table is not None, "the schedule is a table"):
        return
    cells = table.queryTable()
    check(cells.nRows == 360 and cells.nColumns == 5, "360 rows of 5 cells: %d x %d" % (cells.nRows, cells.nColumns))
    # $200,000 at 4.5% over 30 years: the first month pays $750.00 of interest; the
    # last leaves nothing.
    check(cells.getAccessibleAt(0, 2).name == "$750.00", "first interest: %r" % cells.getAccessibleAt(0, 2).name)
    check(cells.getAccessibleAt(359, 4).name == "$0.00", "last balance: %r" % cells.getAccessibleAt(359, 4).name)
    header = cells.getColumnHeader(2)
    check(header is not None and header.name == "Interest", "the column's title: %s" % describe(header))
    print("schedule: a table of %d rows" % cells.nRows, flush=True)


def describe(obj):
    return "nothing" if obj is None else "%s %r" % (obj.getRoleName(), obj.name)


def keyboard_only(frame, program, config):
    """A mortgage computed, kept as a favorite and renamed without the mouse."""
    window = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(program.pid)],
                            capture_output=True, text=True).stdout.split()
    if not check(window, "the program's window"):
        return
    subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], check=False)
    time.sleep(0.5)

    if tab_to(frame, "spin button", "Home price"):
        keys("ctrl+a")
        type_text("300000")
        keys("Return")
    if tab_to(frame, "spin button", "Rate"):
        keys("ctrl+a")
        type_text("6")
        keys("Return")
        keys("Up")
        rate = find(frame, "spin button", "Rate")
        check(rate is not None and value_of(rate) == 6.125, "Up steps the rate to 6.125")
    # The panel headers take the focus themselves, and are expandable.
    if tab_to(frame, "push button", "Extra payments"):
        header = focused(frame)
        check(expanded(header) is False, "the header reads as collapsed")
        keys("space")
        time.sleep(0.5)
        check(expanded(header) is True, "Space expands the panel")
        keys("space")
    # The schedule's rows: the focus is on a row's first cell, which reads the row.
    if tab_to(frame, "table cell"):
        first = focused(frame).description
        keys("Down")
        second = focused(frame).description
        check(first != second and ": principal " in second, "the arrows read the schedule: %r, %r" % (first, second))
    if not tab_to(frame, "push button", "Add to favorites"):
        return
    keys("space")
    if not check(find(frame, "dialog", "Add to favorites") is not None, "the add panel opens"):
        return
    time.sleep(1.0)
    keys("ctrl+a")
    type_text("Keyboard house")
    keys("Return")
    time.sleep(1.5)

    keys("ctrl+2")
    time.sleep(1.5)
    # The list hands the focus to its current row.
    if not tab_to(frame, "list item"):
        return
    check(focused(frame).name.startswith("Keyboard house, Home, $300,000.00"), "the new favorite's row has the focus: %s"
          % describe(focused(frame)))
    keys("F2")
    if not check(find(frame, "dialog", "Change favorite") is not None, "the change panel opens"):
        return
    time.sleep(1.0)
    keys("ctrl+a")
    type_text("Renamed by keys")
    if tab_to(frame, "push button", "Change"):
        keys("space")
    time.sleep(1.5)

    store = os.path.join(config, "Velmora LLC", "Quarvel.conf")
    text = open(store, encoding="utf-8").read() if os.path.exists(store) else ""
    if not check("title=Renamed by keys" in text, "the store holds the renamed favorite"):
        print(text, flush=True)
    check("price=300000" in text, "the store holds the price typed")
    print("keyboard only: favorite stored and renamed" if not failures else "keyboard only: failed", flush=True)


def main(mode):
    tmp = tempfile.mkdtemp()
    service, port = start_service(tmp)
    env = dict(os.environ)
    url = "http://127.0.0.1:%d" % port
    for key in ("SERVICE", "ANALYTICS", "IMAGE", "PROVIDER", "CRITERIA"):
        env["QUARVEL_%s_URL" % key] = url
    env["XDG_CONFIG_HOME"] = os.path.join(tmp, "config")
    env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    program = None
    for attempt in range(3):
        # The X server must answer before the program is started on it.
        for _ in range(100):
            if subprocess.run(["xdotool", "getmouselocation"], capture_output=True).returncode == 0:
                break
            time.sleep(0.1)
        program = subprocess.Popen([os.environ["QUARVEL_PROGRAM_BIN"]], env=env,
                                   stdout=open(os.path.join(tmp, "program.log"), "wb"), stderr=subprocess.STDOUT)
        time.sleep(3)
        if program.poll() is None:
            break
        print("the program ended at once (%s); display answers: %s" % (
            program.returncode, subprocess.run(["xdotool", "getmouselocation"], capture_output=True).returncode == 0),
            flush=True)
    try:
        frame = None
        end = time.time() + 60
        while frame is None and time.time() < end:
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is not None and app.name == "Quarvel":
                    for j in range(app.childCount):
                        if app.getChildAtIndex(j).getRoleName() == "frame":
                            frame = app.getChildAtIndex(j)
            time.sleep(0.5)
        if not check(frame is not None, "the program's window on the accessibility bus"):
            return
        check(frame.name == "Pellimore", "window named Pellimore, not %r" % frame.name)

        calc_tile = find(frame, "page tab", "Calculator", 30)
        if not check(calc_tile is not None, "the main page's Calculator tile"):
            return
        time.sleep(1.5)
        if mode == "keyboard":
            keyboard_only(frame, program, env["XDG_CONFIG_HOME"])
            return
        check_tree(frame, "calculator")

        # The payment as the user reads it: the defaults' principal and interest plus
        # a twelfth of the yearly taxes and insurance.
        principal, rate = 250000 * 0.8, 0.045 / 12
        payment = principal * rate / (1 - (1 + rate) ** -360) + (3000 + 1500) / 12
        shown = "${:,.2f}".format(payment)
        check(any(o.name == shown for o, _ in walk(frame)), "the monthly payment %s readable" % shown)

        check_value_fields(frame)
        check_schedule(frame)
        header = find(frame, "push button", "Extra payments")
        if check(header is not None, "the extra payments header"):
            check(expanded(header) is False, "the header is expandable and collapsed")
            check(header.getState().contains(pyatspi.STATE_FOCUSABLE), "the header takes the focus")
            action = header.queryAction()
            check([action.getName(i) for i in range(action.nActions)] == ["Press"], "the header's one action")
        price = find(frame, "spin button", "Home price")
        plus = find(frame, "push button", "Increase home price")
        if check(price is not None and plus is not None, "the home price field and its plus button"):
            before = value_of(price)
            press(plus)
            end = time.time() + 5
            while value_of(price) == before and time.time() < end:
                time.sleep(0.1)
            after = value_of(price)
            check(after != before, "press on plus changed the home price: %s -> %s" % (before, after))
            print("home price %s -> %s after a press on %r" % (before, after, plus.name), flush=True)

        for tile, where in (("Favorites", "favorites"), ("Mortgage rates", "rates")):
            obj = find(frame, "page tab", tile)
            if check(obj is not None, "the %s tile" % tile):
                press(obj)
                time.sleep(1.5)
                check_tree(frame, where)

        settings = find(frame, "push button", "Settings")
        if check(settings is not None, "the Settings tile"):
            press(settings)
            dialog = find(frame, "dialog", "Settings")
            check(dialog is not None, "the settings panel is a dialog")
            time.sleep(1.0)
            check_tree(frame, "settings")
            # Behind the open panel nothing is enabled; in it, its controls are.
            behind = [path for obj, path in walk(frame) if obj.getRoleName() in INTERACTIVE and enabled(obj)
                      and "/dialog'Settings'" not in path]
            check(not behind, "enabled behind the open panel: %s" % behind[:5])
            check(any(enabled(obj) for obj, _ in walk(dialog) if obj.getRoleName() in INTERACTIVE),
                  "the panel's controls enabled")
            # Behind the open panel a press does nothing.
            calc_tile = find(frame, "page tab", "Calculator")
            press(calc_tile)
            time.sleep(1.0)
            check(not calc_tile.getState().contains(pyatspi.STATE_SELECTED),
                  "a press behind the open panel switched no page")
    finally:
        program.terminate()
        service.terminate()
        try:
            program.wait(10)
        except subprocess.TimeoutExpired:
            program.kill()
        service.wait(10)
        if failures:
            sys.stdout.write(open(os.path.join(tmp, "program.log"), errors="replace").read()[-4000:])
        shutil.rmtree(tmp, ignore_errors=True)


main(sys.argv[1] if len(sys.argv) > 1 else "tree")
print("%d failure(s)" % len(failures))
sys.exit(1 if failures else 0)
