"""Reads Quorvel's accessible tree as a screen reader does, through AT-SPI.

Usage: read_tree.py dump | check
  dump   prints every object: role, name, description, states, relations
  check  asserts what a screen reader user relies on; prints FAIL lines
"""
import sys
import time

import pyatspi


def find_app(timeout=30):
    deadline = time.time() + timeout
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name in ("Quorvel", "org.quorvel.Quorvel", "quorvel"):
                return app
        time.sleep(0.2)
    return None


def walk(node, depth=0):
    yield node, depth
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def describe(node):
    states = node.getState().getStates()
    relations = []
    for rel in node.getRelationSet():
        targets = [rel.getTarget(i).name for i in range(rel.getNTargets())]
        relations.append("%s=%s" % (pyatspi.relationToString(rel.getRelationType()), targets))
    return "%s %r desc=%r states=%s rel=%s" % (
        node.getRoleName(), node.name, node.description,
        ",".join(pyatspi.stateToString(s) for s in states if s in (
            pyatspi.STATE_VISIBLE, pyatspi.STATE_SHOWING, pyatspi.STATE_FOCUSED)), relations)


def main():
    app = find_app()
    if app is None:
        print("FAIL: Quorvel is not on the accessibility bus")
        return 1
    nodes = [n for n, _ in walk(app)]
    if sys.argv[1] == "dump":
        for node, depth in walk(app):
            print("  " * depth + describe(node))
        return 0
    failures = []

    def by_name(role, name):
        for n in nodes:
            if n.getRoleName() == role and n.name == name:
                return n
        return None

    for name, code in (("RGB colour", '"#000000"'), ("Nearest browser-safe colour", '"#000000"')):
        panel = by_name("image", name)
        if panel is None:
            failures.append("no image named %r: %s" % (name, [describe(n) for n in nodes if n.name == name]))
        elif panel.description != code:
            failures.append("%s describes itself as %r, not %r" % (name, panel.description, code))
    texts = [describe(n) for n in nodes if n.getRoleName() in ("text", "entry", "password text")]
    if texts:
        failures.append("text fields exposed: %s" % texts)
    bars = {}
    for channel in ("Red", "Green", "Blue"):
        bar = by_name("scroll bar", channel)
        if bar is None:
            failures.append("no scroll bar named %r" % channel)
            continue
        bars[channel] = bar
        labels = []
        for rel in bar.getRelationSet():
            if rel.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                labels += [rel.getTarget(i) for i in range(rel.getNTargets())]
        if not any(l.getRoleName() == "label" and l.name.strip() == "0" for l in labels):
            failures.append("%s is not labelled by its read-out: %s" % (channel, [describe(l) for l in labels]))
        value = bar.queryValue()
        if (value.minimumValue, value.maximumValue, value.currentValue) != (0, 255, 0):
            failures.append("%s exposes %s..%s at %s" % (channel, value.minimumValue, value.maximumValue,
                                                          value.currentValue))
    if failures:
        for f in failures:
            print("FAIL: " + f)
        return 1
    print("ok - panels are images with their codes, no hidden text field, bars labelled by their read-outs")
    return 0


if __name__ == "__main__":
    sys.exit(main())
