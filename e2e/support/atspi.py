"""Reads a running program's accessibility tree through AT-SPI, as a screen reader does.

  atspi.py tree PID          prints the program's tree as JSON: [role, name, [children...]]
  atspi.py press PID NAME    presses the push button named NAME (waits up to 20 s for it)
"""
import json
import sys
import time

import pyatspi


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def tree(node, depth=0):
    if depth > 60:
        return None
    try:
        children = [tree(node.getChildAtIndex(i), depth + 1) for i in range(node.childCount)]
        return [node.getRoleName(), node.name or '', [child for child in children if child is not None]]
    except Exception:  # a node that went away while being read
        return None


def find_button(node, name, depth=0):
    if depth > 60 or node is None:
        return None
    try:
        if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == name:
            return node
        for i in range(node.childCount):
            found = find_button(node.getChildAtIndex(i), name, depth + 1)
            if found is not None:
                return found
    except Exception:
        return None
    return None


def until(find, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.2)
    return None


def main():
    command, pid = sys.argv[1], int(sys.argv[2])
    app = until(lambda: application(pid))
    if app is None:
        sys.exit(f'no accessible application with pid {pid}')
    if command == 'tree':
        print(json.dumps(tree(app)))
    elif command == 'press':
        button = until(lambda: find_button(app, sys.argv[3]))
        if button is None:
            sys.exit(f'no button named {sys.argv[3]!r}')
        button.queryAction().doAction(0)
    else:
        sys.exit(f'unknown command {command}')


main()
