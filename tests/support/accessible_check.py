"""Compares what screen readers get of a program's controls with the table
(accessible-names.tsv): role, name and description of each control.

    accessible_check.py TABLE atspi|msaa ENGINE < READOUT

READOUT holds "WINDOW.CONTROL.role=", ".name=" and ".description=" lines, as
the Linux state reader and the Windows probe print them: roles as AT-SPI's
role names or as numbers of the Windows accessibility interface. A control
the readout does not hold (not shown) is not compared. Prints
"checked WINDOW.CONTROL" for each control that matches and a line for each
difference; the exit status is 1 on any difference.
"""

import fnmatch
import sys

# The table's role words, as each system names them. Qt on Linux reports a
# tab widget as the filler around its tab row, and group boxes and plain
# panels alike as panels.
ROLES = {
    "combo box": ({"combo box"}, {46}),
    "push button": ({"push button"}, {43}),
    "text": ({"text", "entry"}, {42}),
    "check box": ({"check box"}, {44}),
    "radio button": ({"radio button"}, {45}),
    "label": ({"label"}, {41}),
    "image": ({"image"}, {40}),
    "list": ({"table", "tree table", "tree", "list"}, {33}),
    "page tab list": ({"page tab list", "filler"}, {60}),
    "grouping": ({"grouping", "panel"}, {20}),
    "pane": ({"panel", "filler", "frame"}, {16}),
}


def read_table(path, engine):
    rows = []
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            window, control, role, name, description = line.split("\t")
            rows.append((window, control, role, name.replace("@ENGINE@", engine), description))
    return rows


def main():
    table, system, engine = sys.argv[1], sys.argv[2], sys.argv[3]
    readout = {}
    for line in sys.stdin:
        key, _, value = line.rstrip("\r\n").partition("=")
        readout[key] = value
    failed = False
    for window, control, role, name, description in read_table(table, engine):
        key = f"{window}.{control}"
        if f"{key}.role" not in readout:
            continue
        got_role = readout[f"{key}.role"]
        atspi, msaa = ROLES[role]
        role_ok = got_role in atspi if system == "atspi" else got_role.isdigit() and int(got_role) in msaa
        problems = []
        if not role_ok:
            problems.append(f"role '{got_role}', expected {role}")
        got_name = readout.get(f"{key}.name", "")
        if not fnmatch.fnmatchcase(got_name, name):
            problems.append(f"name '{got_name}', expected '{name}'")
        got_description = readout.get(f"{key}.description", "")
        if got_description != description:
            problems.append(f"description '{got_description}', expected '{description}'")
        if problems:
            failed = True
            print(f"{key}: " + "; ".join(problems))
        else:
            print(f"checked {key}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
