"""What the documentation pages claim of each type, held against what the
simulator receives: the model that `qbrevand-docs model` prints (the one the
pages are written from) gives every type a configuration, and the requests
of its create, refresh, change and destroy must be the model's steps, with
bodies in which every attribute arrives under the member the model names,
an attribute that it says is not sent never arrives, and one that it says is
sent even when empty arrives as 0, "", [] or an object once left out; a
change of an attribute that it says replaces the object destroys and creates.

All types go into a few configurations (types whose URLs coincide apart),
each applied with every attribute set, refreshed, changed by leaving out
every attribute that may be left out, changed again in every attribute that
replaces the object, and destroyed.
"""

import itertools
import json
import subprocess
import unittest

from tf import BUILD, SOURCE, Workspace, main

PARALLEL = "-parallelism=32"
# The interface list's ports, which the simulator holds from the start; the first names the resource.
PORTS = [3, 2]
HEADER = {"terraform": {"required_providers": {"qbrevand": {"source": SOURCE}}}, "provider": {"qbrevand": {}}}


def model():
    out = subprocess.run([str(BUILD / "qbrevand-docs"), "model"], check=True, capture_output=True, text=True)
    return json.loads(out.stdout)


def zero(attr):
    return {"text": "", "number": 0, "list": []}.get(attr["type"])


class Values:
    """A value of its own for every attribute, so that each can be told apart wherever it arrives."""

    def __init__(self):
        self.counter = itertools.count(1000)

    def scalar(self, attr):
        n = next(self.counter)
        return n if attr["type"] == "number" else f"v{n}"

    def block(self, attrs):
        """An item with every attribute set."""
        item = {}
        for a in attrs:
            if not a["name"]:
                continue
            if a["type"] in ("list", "block"):
                count = 2 if a["first_item_only"] else 1
                item[a["name"]] = [self.block(a.get("nested", [])) for _ in range(count)]
            else:
                item[a["name"]] = self.scalar(a)
        return item


def kept(attrs, item, keys=()):
    """The item with every attribute left out that may be: what remains is required,
    a key, replaces the object, or computed (which would keep its prior value)."""
    out = {}
    for a in attrs:
        name = a["name"]
        if name not in item:
            continue
        if not (a["required"] or a["replaces"] or a["computed"] or name in keys):
            continue
        value = item[name]
        if a["type"] in ("list", "block"):
            value = [kept(a.get("nested", []), x) for x in value]
        out[name] = value
    return out


def scalars(value):
    """Every scalar of a JSON value, at any depth, as text."""
    if isinstance(value, dict):
        for v in value.values():
            yield from scalars(v)
    elif isinstance(value, list):
        for v in value:
            yield from scalars(v)
    else:
        yield str(value)


def tokens(attr, value):
    """The scalars that an attribute's configured value holds."""
    return set(scalars(value)) if attr["type"] in ("list", "block") else {str(value)}


class Checker:
    """The faults of one body against the model's attributes and the configured item."""

    def __init__(self):
        self.faults = []
        self.unsent = {}  # scalar of a value the model says is never sent: where it was configured

    def record(self, attrs, item, body, where):
        if not isinstance(body, dict):
            self.faults.append(f"{where}: a record expected, {body!r} arrived")
            return
        members = {a["json"] for a in attrs if a["json"]}
        for extra in set(body) - members:
            self.faults.append(f"{where}: {extra!r} arrived, which the model names for no attribute")
        for a in attrs:
            self.member(a, item, body, where)

    def member(self, a, item, body, where):
        name, key = a["name"], a["json"]
        at = f"{where}.{name or key}"
        if not key:
            if name in item:
                for t in tokens(a, item[name]):
                    self.unsent[t] = at
            return
        present = key in body
        if a["always_empty"]:
            if name in item:
                for t in tokens(a, item[name]):
                    self.unsent[t] = at
            if body.get(key, "missing") != zero(a):
                self.faults.append(f"{at}: sent as {key!r} always empty, but {body.get(key, 'nothing')!r} arrived")
            return
        if name not in item:
            if not a["sent_when_empty"]:
                if present:
                    self.faults.append(f"{at}: left out and not sent when empty, but {key!r} arrived")
            elif not present:
                self.faults.append(f"{at}: sent as {key!r} even when empty, but it did not arrive")
            elif a["type"] == "block":
                self.record(a.get("nested", []), {}, body[key], at)
            elif body[key] != zero(a):
                self.faults.append(f"{at}: left out, {key!r} arrived as {body[key]!r}")
            return
        value = item[name]
        if not present:
            self.faults.append(f"{at}: configured and sent as {key!r}, but it did not arrive")
        elif a["type"] == "list" and not a["first_item_only"]:
            got = body[key]
            if not isinstance(got, list) or len(got) != len(value):
                self.faults.append(f"{at}: {len(value)} item(s) configured, {key!r} arrived as {got!r}")
            else:
                for i, (x, y) in enumerate(zip(value, got)):
                    self.record(a.get("nested", []), x, y, f"{at}[{i}]")
        elif a["type"] == "block" or a["first_item_only"]:
            # a block, or the list of which the first item alone is sent
            self.record(a.get("nested", []), value[0] if value else {}, body[key], at)
            for x in value[1:]:
                for t in tokens(a, x):
                    self.unsent[t] = at + "[1]"
        elif body[key] != value:
            self.faults.append(f"{at}: {value!r} configured, {key!r} arrived as {body[key]!r}")


class Case:
    """One type: its configuration, with every attribute set and with those left out that may be."""

    def __init__(self, t, values):
        self.t = t
        self.address = f"{t['name']}.m"
        if t["kind"] == "interface-list":
            (items,) = [a for a in t["attrs"] if a["name"] == t["items_attr"]]
            ports = []
            for port in PORTS:
                item = values.block(items["nested"])
                item["ifnum"] = port
                ports.append(item)
            self.full = {t["items_attr"]: ports}
            self.lean = {t["items_attr"]: [kept(items["nested"], x, t["keys"]) for x in ports]}
        else:
            self.full = values.block(t["attrs"])
            self.lean = kept(t["attrs"], self.full, t["keys"])
        self.moved = dict(self.lean)
        for a in t["attrs"]:
            if a["replaces"] and a["type"] in ("text", "number"):
                self.moved[a["name"]] = values.scalar(a)

    def fill(self, path, item):
        for attr, value in item.items():
            if not isinstance(value, list):
                path = path.replace(f"<{attr}>", str(value))
        return path

    def paths(self):
        steps = self.t["steps"]
        return {self.fill(r["path"], x) for r in itertools.chain(*steps.values())
                for config in (self.full, self.moved) for x in self.items(config)}

    def items(self, config):
        """The items whose requests a step sends: the interface list's ports, else the one record."""
        return config[self.t["items_attr"]] if self.t["items_attr"] else [config]

    def expected(self, step, config):
        """(method, path, item the body holds or None) in the order the step sends them."""
        out = []
        items = self.items(config)
        for r in self.t["steps"][step]:
            if r["per_item"]:
                for item in sorted(items, key=lambda x: x["ifnum"]):
                    out.append((r["method"], self.fill(r["path"], item), item))
            else:
                out.append((r["method"], self.fill(r["path"], items[0]), items[0] if r["body"] else None))
        return out


def batches(cases):
    """The cases in groups whose types send to no URL in common, so that each request names its type."""
    groups = []
    for case in cases:
        for group in groups:
            if not any(case.paths() & other.paths() for other in group):
                group.append(case)
                break
        else:
            groups.append([case])
    return groups


class ModelClaims(unittest.TestCase):
    def test_every_type_sends_what_the_model_says(self):
        m = model()
        values = Values()
        cases = [Case(t, values) for t in m["types"]]
        groups = batches(cases)
        self.assertLessEqual(len(groups), 4, "types sharing URLs should not need more runs")
        for n, group in enumerate(groups):
            with self.subTest(run=n):
                self.run_group(group)

    def run_group(self, group):
        def config(which):
            return json.dumps({**HEADER, "resource": {c.t["name"]: {"m": getattr(c, which)} for c in group}}, indent=1)

        with Workspace(files={"main.tf.json": config("full")}) as ws:
            ws.apply(PARALLEL)
            created = ws.sim.journal()
            mark = len(created)
            self.assertFalse(ws.plan(PARALLEL), "a plan after the apply found changes")
            refreshed = ws.sim.journal()[mark:]
            ws.write("main.tf.json", config("lean"))
            mark = ws.mark()
            ws.apply(PARALLEL, "-refresh=false")
            changed = ws.sim.journal()[mark:]
            ws.write("main.tf.json", config("moved"))
            mark = ws.mark()
            ws.apply(PARALLEL, "-refresh=false")
            moved = ws.sim.journal()[mark:]
            mark = ws.mark()
            ws.run("destroy", "-auto-approve", PARALLEL, "-refresh=false")
            destroyed = ws.sim.journal()[mark:]
            self.assertEqual(ws.state()["resources"], [])

        for case in group:
            with self.subTest(case.t["name"]):
                checker = Checker()
                self.check_step(case, "create", case.full, created, checker)
                self.check_step(case, "refresh", case.full, refreshed, checker)
                if case.lean != case.full:
                    self.check_step(case, "change", case.lean, changed, checker)
                else:
                    self.assertEqual(self.sent(case, changed), [], "nothing to change, yet requests went")
                # Destroyed and created again, the new one as any create.
                self.check_step(case, "destroy", case.lean, moved, checker,
                                then=case.expected("create", case.moved) if case.moved != case.lean else None)
                self.check_step(case, "destroy", case.moved, destroyed, checker)
                # A value configured for an attribute that the model calls not sent arrived nowhere.
                arrived = {s for e in created + changed + moved if e.get("body")
                           for s in scalars(json.loads(e["body"]))}
                checker.faults += [f"{at}: not sent, yet its {t!r} arrived" for t, at in checker.unsent.items()
                                   if t in arrived]
                self.assertEqual(checker.faults, [])

    def sent(self, case, journal):
        paths = case.paths()
        return [e for e in journal if e["path"] in paths]

    def check_step(self, case, step, config, journal, checker, then=()):
        """The requests of one step (followed by those of `then`; None: no step at all) and their bodies."""
        sent = self.sent(case, journal)
        expected = [] if then is None else case.expected(step, config) + list(then)
        self.assertEqual([(e["method"], e["path"]) for e in sent], [(m, p) for m, p, _ in expected], step)
        envelope = case.t["envelope"]
        attrs = case.t["attrs"]
        if case.t["items_attr"]:
            (items,) = [a for a in attrs if a["name"] == case.t["items_attr"]]
            attrs = items["nested"]
        for e, (method, path, item) in zip(sent, expected):
            if item is None:
                continue
            body = json.loads(e["body"])
            self.assertEqual(list(body), [envelope], f"{step}: {method} {path}")
            checker.record(attrs, item, body[envelope], f"{step} {method}")


if __name__ == "__main__":
    main()
