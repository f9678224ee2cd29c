#!/usr/bin/env python3
"""N qbrevand_server resources against N terraform_data resources, side by side
and interleaved, through the real host and the simulator: wall time of plan,
apply, refresh and destroy, and the provider's exact CPU and peak memory per
launch (each provider process is started through bench/rusage_wrap.c, which
records its rusage). A last apply and destroy of each size run with
-parallelism=50 for the peak memory under load.

    bench/scale.py --build DIR --wrap RUSAGE_WRAP [--sizes 1,100,1000] [--rounds 1]

Each size runs --rounds times; the figures are the medians over the rounds.

Prints figures only; it passes or fails nothing.
"""

import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT / "tests" / "e2e"))
from sim import Simulator  # noqa: E402

HOST = os.environ.get("QBREVAND_TF") or shutil.which("terraform") or shutil.which("tofu")
SOURCE = "qbrevand/qbrevand"
STEPS = ["plan", "apply", "refresh", "destroy"]


def config(kind, n):
    if kind == "terraform_data":
        return "".join(f'resource "terraform_data" "r{i}" {{\n  input = "10.0.{i // 250}.{i % 250}"\n}}\n'
                       for i in range(n))
    head = (f'terraform {{\n  required_providers {{\n    qbrevand = {{\n      source = "{SOURCE}"\n    }}\n'
            f'  }}\n}}\n\nprovider "qbrevand" {{}}\n')
    return head + "".join(f'resource "qbrevand_server" "r{i}" {{\n  name = "s{i}"\n'
                          f'  host = "10.0.{i // 250}.{i % 250}"\n}}\n' for i in range(n))


def launches(path):
    out = []
    if path.exists():
        for line in path.read_text().splitlines():
            f = dict(kv.split("=", 1) for kv in line.split())
            out.append({"cpu_us": int(f["user_us"]) + int(f["sys_us"]), "rss_kb": int(f["maxrss_kb"])})
        path.unlink()
    return out


class Run:
    def __init__(self, args, sim, kind, n):
        self.args, self.sim, self.kind, self.n = args, sim, kind, n
        self.dir = Path(tempfile.mkdtemp(prefix=f"qbrevand-scale-{kind}-{n}-"))
        self.usage = self.dir / "usage.txt"
        (self.dir / "main.tf").write_text(config(kind, n))
        plugins = self.dir / "plugins"
        plugins.mkdir()
        shutil.copy(args.wrap, plugins / "terraform-provider-qbrevand")
        (self.dir / "dev.tfrc").write_text(
            f'provider_installation {{\n  dev_overrides {{\n    "{SOURCE}" = "{plugins}"\n  }}\n  direct {{}}\n}}\n')

    def env(self):
        env = {k: v for k, v in os.environ.items() if not k.startswith(("TF_", "QBREVAND_"))}
        env.update({
            "CHECKPOINT_DISABLE": "1", "TF_IN_AUTOMATION": "1", "TF_INPUT": "0",
            "TF_CLI_CONFIG_FILE": str(self.dir / "dev.tfrc"),
            "QBREVAND_BENCH_REAL": str(Path(self.args.build) / "terraform-provider-qbrevand"),
            "QBREVAND_BENCH_OUT": str(self.usage),
            "SSL_CERT_FILE": self.sim.ca_file, "QBREVAND_HOST": self.sim.address,
            "QBREVAND_USER": self.sim.user, "QBREVAND_PASSWORD": self.sim.password,
        })
        return env

    def step(self, name, parallelism=None):
        args = {"plan": ["plan"], "apply": ["apply", "-auto-approve"],
                "refresh": ["apply", "-refresh-only", "-auto-approve"],
                "destroy": ["destroy", "-auto-approve"]}[name]
        if parallelism:
            args.append(f"-parallelism={parallelism}")
        t0 = time.monotonic()
        p = subprocess.run([HOST, *args, "-no-color"], cwd=self.dir, env=self.env(), capture_output=True,
                           text=True, stdin=subprocess.DEVNULL)
        wall = time.monotonic() - t0
        if p.returncode != 0:
            raise RuntimeError(f"{self.kind} N={self.n} {name} failed:\n{p.stdout[-2000:]}\n{p.stderr[-2000:]}")
        return {"wall_s": wall, "launches": launches(self.usage)}

    def close(self):
        shutil.rmtree(self.dir, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", required=True)
    ap.add_argument("--wrap", required=True)
    ap.add_argument("--sizes", default="1,100,1000")
    ap.add_argument("--rounds", type=int, default=1)
    args = ap.parse_args()
    args.build, args.wrap = str(Path(args.build).resolve()), str(Path(args.wrap).resolve())
    if HOST is None:
        print("  no terraform on PATH")
        return
    sizes = [int(s) for s in re.split(r"[,\s]+", args.sizes.strip())]
    res = {}  # (kind, n, step) -> list of results
    with Simulator(binary=str(Path(args.build) / "qbrevand-sim")) as sim:
        for n in sizes:
            for r in range(args.rounds):
                for kind in ("qbrevand_server", "terraform_data"):  # interleaved
                    sim.reset()
                    run = Run(args, sim, kind, n)
                    try:
                        for s in STEPS:
                            res.setdefault((kind, n, s), []).append(run.step(s))
                        if r == args.rounds - 1:
                            for s in ("apply", "destroy"):
                                res.setdefault((kind, n, s + "@50"), []).append(run.step(s, 50))
                    finally:
                        run.close()

    def med(xs):
        return statistics.median(xs) if xs else float("nan")

    print(f"  {'step':<10}{'N':>6} {'qbrevand s':>11} {'tf_data s':>10} {'launches':>9} "
          f"{'CPU/launch ms':>14} {'max launch ms':>14} {'CPU/res ms':>11} {'peak RSS MiB':>13}")
    per_res = {}
    for n in sizes:
        for s in STEPS + ["apply@50", "destroy@50"]:
            ours, theirs = res.get(("qbrevand_server", n, s), []), res.get(("terraform_data", n, s), [])
            if not ours:
                continue
            ls = [l for x in ours for l in x["launches"]]
            total = med([sum(l["cpu_us"] for l in x["launches"]) for x in ours]) / 1000
            per_res[(n, s)] = total
            print(f"  {s:<10}{n:>6} {med([x['wall_s'] for x in ours]):>11.2f} "
                  f"{med([x['wall_s'] for x in theirs]):>10.2f} {len(ls) / len(ours):>9.1f} "
                  f"{med([l['cpu_us'] for l in ls]) / 1000:>14.1f} {max(l['cpu_us'] for l in ls) / 1000:>14.1f} "
                  f"{total / n:>11.2f} {max(l['rss_kb'] for l in ls) / 1024:>13.1f}")
    if len(sizes) > 1:
        lo, hi = sizes[0], sizes[-1]
        print(f"  provider CPU per resource, marginal from N={lo} to N={hi}:")
        for s in STEPS:
            if (lo, s) in per_res and (hi, s) in per_res:
                print(f"    {s:<8} {(per_res[(hi, s)] - per_res[(lo, s)]) / (hi - lo):.2f} ms")


if __name__ == "__main__":
    main()
