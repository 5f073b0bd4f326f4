"""What the running program shows, read from outside: the window that has the
X input focus, and through the accessibility bus (AT-SPI) the control that
has the keyboard focus, which windows are shown and enabled, what the lists
show, and the texts, states and places of every control, by the names of the
windows' descriptions. Accessible objects carry no such names: an object is
the control whose designed rectangle (from e2e_layouts) it covers.

    state.py LAYOUTS [APP-NAME] [--names]

prints one "key=value" a line:

    active=main            the window with the X focus: main, setup, edit, box
                           (any other window of the program), none
    focus=Searchstring     the control with the keyboard focus in that window
                           (in a box: ROLE:NAME of the object), none
    windows=main:off setup the shown windows, main setup edit box in that order,
                           ":off" when disabled
    cat_combo=Web          the line a list shows; NAME.items its lines, "|" between
    WINDOW.NAME.PROPERTY   text, enabled, visible, checked, rect, tabN, rowN,
                           atN, headerN: every control of each shown window
    WINDOW.NAME.role       with --names: what screen readers get of it, its role,
    ....name, ....description  name and description (a combo box is named by the
                           label that says it labels it, as screen readers name it)
Exit status 1 when the program is not on the bus (yet).
"""

import subprocess
import sys

import pyatspi

LISTS = ("cat_combo", "eng_combo", "Searchstring")
KINDS_WITH_ITEMS = ("DropList", "KeywordBox", "ChoiceBox")


def read_layouts(path):
    layouts = {}
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            layout, name, kind, x, y, w, h = line.split()
            layouts.setdefault(layout, []).append((name, kind, int(x), int(y), int(w), int(h)))
    return layouts


def layout_of(window):
    """The description a window was built from; "box" for a message box, the
    file dialog or any other window of the program."""
    if window.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG, pyatspi.ROLE_FILE_CHOOSER):
        return "box"
    title = window.name
    if title == "Fendrel":
        return "main"
    if title == "Fendrel SETUP":
        return "setup"
    if title in ("Add an entry", "Edit an entry"):
        return "edit"
    return "box"


def has(accessible, state):
    return accessible.getState().contains(state)


def extents(accessible):
    try:
        box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return box.x, box.y, box.width, box.height
    except NotImplementedError:
        return 0, 0, 0, 0


def shown(accessible):
    return has(accessible, pyatspi.STATE_SHOWING) and extents(accessible)[2] > 0


def children(accessible):
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            yield child


def x_focus():
    """Title and client place of the window with the X input focus."""
    try:
        window = subprocess.run(["xdotool", "getwindowfocus"], capture_output=True, text=True,
                                check=True).stdout.strip()
        info = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True,
                              check=True).stdout
    except (subprocess.CalledProcessError, FileNotFoundError):
        return None, None
    title = None
    x = y = None
    for line in info.splitlines():
        if line.startswith("xwininfo: Window id:"):
            start, end = line.find('"'), line.rfind('"')
            title = line[start + 1:end] if end > start else None
        elif "Absolute upper-left X:" in line:
            x = int(line.split()[-1])
        elif "Absolute upper-left Y:" in line:
            y = int(line.split()[-1])
    return title, (x, y)


class Control:
    def __init__(self, name, kind, rect):
        self.name, self.kind, self.rect = name, kind, rect  # rect on the screen
        self.objects = []  # accessible objects whose middle lies in it

    def area(self):
        return self.rect[2] * self.rect[3]

    def covers(self, box, slack=2):
        x, y, w, h = self.rect
        return (x - slack <= box[0] and y - slack <= box[1] and
                box[0] + box[2] <= x + w + slack and box[1] + box[3] <= y + h + slack)

    def holds_middle(self, box):
        x, y, w, h = self.rect
        mx, my = box[0] + box[2] // 2, box[1] + box[3] // 2
        return x <= mx < x + w and y <= my < y + h


def control_at(controls, box):
    """The smallest designed rectangle that the object lies in; failing that
    (a caption grown to its text, a picture's own size), the smallest that
    holds its middle."""
    for fits in (Control.covers, Control.holds_middle):
        holding = [c for c in controls if fits(c, box)]
        if holding:
            return min(holding, key=Control.area)
    return None


def descendants(accessible, inside_view=False):
    """Every object under the window, and whether it is an item of a view
    (rows, list lines), whose focus is the view's current item only."""
    for child in children(accessible):
        yield child, inside_view
        view = inside_view or has(child, pyatspi.STATE_MANAGES_DESCENDANTS)
        yield from descendants(child, view)


def text_of(accessible):
    try:
        text = accessible.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return accessible.name


def describe_window(window, layout, controls, out):
    """Matches the window's objects to its controls and prints what each shows."""
    for obj, in_view in descendants(window):
        if in_view:
            continue
        box = extents(obj)
        if box[2] <= 0 or not shown(obj):
            continue
        control = control_at(controls, box)
        if control is not None:
            control.objects.append(obj)
    for control in controls:
        prefix = f"{layout}.{control.name}"
        main = best_object(control)
        if main is None:
            out.append(f"{prefix}.visible=0")
            continue
        out.append(f"{prefix}.visible=1")
        out.append(f"{prefix}.enabled={1 if has(main, pyatspi.STATE_ENABLED) else 0}")
        x, y, w, h = extents(main)
        out.append(f"{prefix}.rect={x} {y} {w} {h}")
        if NAMES:
            describe_for_readers(main, prefix, out)
        role = main.getRole()
        if role == pyatspi.ROLE_COMBO_BOX:
            edit = [c for c in children(main) if c.getRole() == pyatspi.ROLE_TEXT]
            out.append(f"{prefix}.text={text_of(edit[0]) if edit else main.name}")
            lines = []
            for part in children(main):
                if part.getRole() == pyatspi.ROLE_LIST:
                    lines = list(children(part))
            out.append(f"{prefix}.items={'|'.join(line.name for line in lines)}")
            out.append(f"{prefix}.open={1 if has(main, pyatspi.STATE_EXPANDED) else 0}")
            # Where each line of an open list is, for the pointer.
            for index, line in enumerate(lines):
                x, y, w, h = extents(line)
                if w > 0 and has(line, pyatspi.STATE_SHOWING) and (x, y) != (0, 0):
                    out.append(f"{prefix}.line{index}={x + w // 2} {y + h // 2}")
        elif role in (pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON):
            out.append(f"{prefix}.text={main.name}")
            out.append(f"{prefix}.checked={1 if has(main, pyatspi.STATE_CHECKED) else 0}")
        elif role == pyatspi.ROLE_PAGE_TAB_LIST:
            pass
        elif role in (pyatspi.ROLE_TREE, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE):
            describe_rows(main, prefix, out)
        else:
            out.append(f"{prefix}.text={text_of(main)}".replace("\n", "/"))
        if control.kind == "Tabs":
            describe_tabs(main, prefix, out)


def describe_for_readers(obj, prefix, out):
    name = obj.name
    if obj.getRole() == pyatspi.ROLE_COMBO_BOX:
        for relation in obj.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                name = relation.getTarget(0).name
    out.append(f"{prefix}.role={obj.getRoleName()}")
    out.append(f"{prefix}.name={name}".replace("\n", "/"))
    out.append(f"{prefix}.description={obj.description}")


def best_object(control):
    """The object that is the control itself: the outermost one whose place is
    the control's, else the outermost of those in it."""
    if not control.objects:
        return None
    kinds = {
        "DropList": (pyatspi.ROLE_COMBO_BOX,),
        "KeywordBox": (pyatspi.ROLE_COMBO_BOX,),
        "ChoiceBox": (pyatspi.ROLE_COMBO_BOX,),
        "TextBox": (pyatspi.ROLE_TEXT,),
        "PushButton": (pyatspi.ROLE_PUSH_BUTTON,),
        "PictureButton": (pyatspi.ROLE_PUSH_BUTTON,),
        "CheckBox": (pyatspi.ROLE_CHECK_BOX,),
        "OptionButton": (pyatspi.ROLE_RADIO_BUTTON,),
        "ColumnList": (pyatspi.ROLE_TREE, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE),
        "Tabs": (pyatspi.ROLE_FILLER, pyatspi.ROLE_PAGE_TAB_LIST),
        "Frame": (pyatspi.ROLE_PANEL, pyatspi.ROLE_GROUPING),
        "Panel": (pyatspi.ROLE_FRAME, pyatspi.ROLE_PANEL, pyatspi.ROLE_FILLER),
    }.get(control.kind)
    if kinds:
        for obj in control.objects:
            if obj.getRole() in kinds:
                return obj
    return control.objects[0]


def describe_tabs(tabs, prefix, out):
    """The tab in front and the middle of each tab, for a real click."""
    for obj, _ in descendants(tabs):
        if obj.getRole() != pyatspi.ROLE_PAGE_TAB_LIST:
            continue
        index = 0
        for tab in children(obj):
            if tab.getRole() != pyatspi.ROLE_PAGE_TAB:
                continue
            x, y, w, h = extents(tab)
            out.append(f"{prefix}.tab{index}={x + w // 2} {y + h // 2}")
            out.append(f"{prefix}.tabname{index}={tab.name}")
            index += 1
        return


def describe_rows(view, prefix, out):
    headers, cells = [], []
    for cell in children(view):
        role = cell.getRole()
        if role in (pyatspi.ROLE_TABLE_COLUMN_HEADER, pyatspi.ROLE_COLUMN_HEADER):
            headers.append(cell)
        elif role in (pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TREE_ITEM):
            cells.append(cell)
    columns = max(1, len(headers))
    for index, header in enumerate(headers):
        x, y, w, h = extents(header)
        out.append(f"{prefix}.header{index}={x + w // 2} {y + h // 2}")
    rows = [cells[i:i + columns] for i in range(0, len(cells), columns)]
    out.append(f"{prefix}.count={len(rows)}")
    selected = -1
    for index, row in enumerate(rows):
        out.append(f"{prefix}.row{index}={'|'.join(cell.name for cell in row)}")
        x, y, w, h = extents(row[0])
        out.append(f"{prefix}.at{index}={x + w // 2} {y + h // 2}")
        if has(row[0], pyatspi.STATE_SELECTED):
            selected = index
    out.append(f"{prefix}.sel={selected}")


def focused_in(window, controls):
    """The control with the keyboard focus: a focused object that is not a
    view's current item."""
    for obj, in_view in descendants(window):
        if in_view or not has(obj, pyatspi.STATE_FOCUSED):
            continue
        if controls is None:
            return f"{obj.getRoleName().replace(' ', '_')}:{obj.name}"
        control = control_at(controls, extents(obj))
        return control.name if control else f"{obj.getRoleName()}:{obj.name}"
    return "none"


NAMES = "--names" in sys.argv


def main():
    args = [arg for arg in sys.argv if arg != "--names"]
    layouts = read_layouts(args[1])
    app_name = args[2] if len(args) > 2 else "Fendrel"
    desktop = pyatspi.Registry.getDesktop(0)
    app = next((a for a in children(desktop) if a.name == app_name), None)
    if app is None:
        return 1
    focus_title, focus_place = x_focus()
    out = []
    windows = []
    active = "none"
    focus = "none"
    order = {"main": 0, "setup": 1, "edit": 2, "box": 3}
    shown_windows = [w for w in children(app) if shown(w)]
    same_title = [w for w in shown_windows if w.name == focus_title]
    for window in shown_windows:
        layout = layout_of(window)
        x, y, _, _ = extents(window)
        enabled = has(window, pyatspi.STATE_ENABLED)
        windows.append((order[layout], layout + ("" if enabled else ":off")))
        controls = None
        if layout in layouts:
            controls = [Control(name, kind, (x + cx, y + cy, cw, ch))
                        for name, kind, cx, cy, cw, ch in layouts[layout]]
            out.append(f"{layout}.rect={' '.join(map(str, extents(window)))}")
            out.append(f"{layout}.title={window.name}")
            describe_window(window, layout, controls, out)
        if window in same_title and (len(same_title) == 1 or (x, y) == focus_place):
            active = layout
            focus = focused_in(window, controls)
    values = dict(line.split("=", 1) for line in out)
    print(f"active={active}")
    print(f"focus={focus}")
    print("windows=" + " ".join(name for _, name in sorted(windows)))
    for name in LISTS:
        print(f"{name}={values.get(f'main.{name}.text', '')}")
        print(f"{name}.items={values.get(f'main.{name}.items', '')}")
    for line in out:
        print(line)
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Exception as error:  # an object gone while it was read: read again
        print(f"state.py: {type(error).__name__}: {error}", file=sys.stderr)
        sys.exit(1)
