#!/usr/bin/env python3
"""Stands in for the provider binary, so that the host starts the provider
through it: runs $QBREVAND_PEAK_REAL with the same arguments, descriptors and
environment, and appends the provider's peak resident memory in KiB to
$QBREVAND_PEAK_OUT when it ends."""

import os
import signal
import sys

real, out = os.environ["QBREVAND_PEAK_REAL"], os.environ["QBREVAND_PEAK_OUT"]
pid = os.fork()
if pid == 0:
    os.execv(real, [real, *sys.argv[1:]])
for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
    signal.signal(sig, lambda s, _: os.kill(pid, s))
while True:
    try:
        _, status, usage = os.wait4(pid, 0)
        break
    except InterruptedError:
        continue
with open(out, "a") as f:
    f.write(f"{usage.ru_maxrss}\n")
sys.exit(os.waitstatus_to_exitcode(status))
