"""A secret quoted back by the appliance in the forms real JSON writers give
it, through the real host: each case of the table names a secret, a writer
style (written by this test's own encoder, never by the provider), where the
reply quotes it (its message, its reason phrase, a refused login's message, a
body that is not JSON) and how deep (the request document as written, then
quoted inside a string of a document, then once more). Every secret ends in a
marker of its own, which must be absent from the diagnostics, qbrevand.log and
the host's trace, as it stands and with every character escaped."""

import json
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from tf import HEADER, V3, Workspace, main  # noqa: E402

SSH = V3 + "slb/template/client-ssh"
LOGIN = V3 + "auth"


def u(cp, upper):
    return ("\\u%04X" if upper else "\\u%04x") % cp


def pieces(cp, upper):
    """A code point as \\u escapes, a pair of surrogates above U+FFFF."""
    if cp < 0x10000:
        return u(cp, upper)
    cp -= 0x10000
    return u(0xD800 + (cp >> 10), upper) + u(0xDC00 + (cp & 0x3FF), upper)


SHORT = {'"': '\\"', "\\": "\\\\", "\b": "\\b", "\f": "\\f", "\n": "\\n", "\r": "\\r", "\t": "\\t"}

# Each writer style: the characters it writes as \uXXXX (beyond the control
# characters, which every writer escapes), whether it uses the short escapes,
# its case of hex, whether it writes "/" as "\/", and whether it keeps
# everything beyond ASCII as it is.
STYLES = {
    # the quote, the apostrophe and the tag characters in upper-case hex,
    # everything beyond ASCII in lower case (two hex settings in one writer)
    "hex-quot-apos-tag": dict(hex='"\'<>&', upper=True, ascii_upper=False, raw_unicode=False, slash=True),
    # HTML-safe: "=" among the characters written as \u
    "html-safe": dict(hex="<>&='", upper=False, raw_unicode=True),
    # the backspace and form feed as \u0008 and \u000c beside a short tab
    "old-control": dict(hex="<>&", upper=False, raw_unicode=True, long_controls="\b\f"),
    "all-escaped-upper": dict(every=True, upper=True),
    "all-escaped-lower": dict(every=True, upper=False),
    "ascii-slash": dict(upper=False, raw_unicode=False, slash=True),
    "plain": dict(raw_unicode=True),
}


def write(text, style):
    """The text inside a JSON string as the writer style writes it."""
    st = STYLES[style]
    upper = st.get("upper", False)
    out = []
    for ch in text:
        cp = ord(ch)
        if st.get("every"):
            out.append(pieces(cp, upper))
        elif ch in st.get("hex", ""):
            out.append(u(cp, upper))
        elif ch in st.get("long_controls", ""):
            out.append(u(cp, upper))
        elif ch in SHORT:
            out.append(SHORT[ch])
        elif cp < 0x20 or cp == 0x7F:
            out.append(u(cp, upper))
        elif ch == "/" and st.get("slash"):
            out.append("\\/")
        elif cp >= 0x80 and not st.get("raw_unicode"):
            out.append(pieces(cp, st.get("ascii_upper", upper)))
        else:
            out.append(ch)
    return "".join(out)


def quoted(member, secret, style, depth):
    """The request document holding the secret as the style writes it, then
    quoted inside a string of a document depth - 1 times more."""
    doc = "{" + member + '"' + write(secret, style) + '"}' + "}" * member.count("{")
    for _ in range(depth - 1):
        doc = '{"request":"' + write(doc, style) + '"}'
    return doc


def hcl(text):
    """A text as an HCL string literal."""
    out = []
    for ch in text:
        if ch in '"\\':
            out.append("\\" + ch)
        elif ord(ch) < 0x20:
            out.append("\\u%04x" % ord(ch))
        else:
            out.append(ch)
    return '"' + "".join(out).replace("${", "$${").replace("%{", "%%{") + '"'


# secret (before its marker), writer style, where it is quoted, depth
SECRETS = ['q"uote', "it's<b>=&", "t\tab\bback\\slash/", "caf\u00e9 \U0001F600", "plain"]
TABLE = []
for i, (style, where, depth) in enumerate(
        [(s, "message", d) for d in (1, 2, 3) for s in STYLES]
        + [(s, "reason", 1 + n % 3) for n, s in enumerate(STYLES)]
        + [(s, "not-json", d) for d, s in zip((1, 2, 3), ("hex-quot-apos-tag", "old-control", "all-escaped-lower"))]
        + [(s, "login", d) for d, s in zip((1, 2, 3, 1), ("html-safe", "ascii-slash", "hex-quot-apos-tag",
                                                         "all-escaped-upper"))]):
    marker = "MK%02dZQ" % i
    TABLE.append(dict(name="c%02d" % i, secret=SECRETS[i % len(SECRETS)] + marker, marker=marker, style=style,
                      where=where, depth=depth))


def said(case):
    """What the reply says (its message, reason phrase or body) quoting the case's secret."""
    c = case
    if c["where"] == "login":
        return "Rejected login: " + quoted('"credentials":{"username":"admin","password":', c["secret"], c["style"],
                                           c["depth"])
    return "Rejected request: " + quoted('"client-ssh":{"name":"%s","passphrase":' % c["name"], c["secret"],
                                         c["style"], c["depth"])


def written(case):
    """The secret as it stands in what the reply says."""
    text = case["secret"]
    for _ in range(case["depth"]):
        text = write(text, case["style"])
    return text


def fault(case):
    """The reply that quotes the case's secret back."""
    c = case
    said_ = said(c)
    if c["where"] == "login":
        body = '{"authresponse":{"status":"fail","err":{"code":401,"msg":"' + write(said_, c["style"]) + '"}}}'
        return {"method": "POST", "path_prefix": LOGIN, "body_holds": c["marker"], "status": 401, "body": body}
    rule = {"method": "POST", "path_prefix": SSH, "body_holds": c["marker"], "status": 400}
    if c["where"] == "message":
        rule["body"] = '{"response":{"status":"fail","err":{"code":400,"msg":"' + write(said_, c["style"]) + '"}}}'
    elif c["where"] == "reason":
        rule["reason"] = said_
        rule["body"] = '{"response":{"status":"fail","err":{"code":400,"msg":"refused"}}}'
    else:
        rule["body"] = said_
    return rule


def config(cases):
    text = HEADER
    for c in cases:
        provider = ""
        passphrase = c["secret"]
        if c["where"] == "login":
            text += f'provider "qbrevand" {{\n  alias    = "{c["name"]}"\n  password = {hcl(c["secret"])}\n}}\n'
            provider = f"  provider   = qbrevand.{c['name']}\n"
            passphrase = "unquoted-" + c["name"]
        text += (f'resource "qbrevand_slb_template_client_ssh" "{c["name"]}" {{\n{provider}'
                 f'  name       = "{c["name"]}"\n  passphrase = {hcl(passphrase)}\n}}\n')
    return text


def escaped_all(marker, upper):
    return "".join(u(ord(ch), upper) for ch in marker)


class SecretForms(unittest.TestCase):
    def test_a_secret_is_masked_however_the_reply_writes_it(self):
        self.assertEqual({c["where"] for c in TABLE}, {"message", "reason", "login", "not-json"})
        with Workspace(env={"TF_LOG": "trace", "TF_LOG_PATH": "trace.log"}) as ws:
            # A refused login fails the plan: those cases run on their own.
            for cases in ([c for c in TABLE if c["where"] != "login"], [c for c in TABLE if c["where"] == "login"]):
                ws.write("main.tf", config(cases))
                ws.sim.faults([fault(c) for c in cases])
                p = ws.apply("-parallelism=20", check=False)
                self.assertNotEqual(p.returncode, 0)
                self.check(ws, p, cases)

    def check(self, ws, p, cases):
        # the requests went out with the secrets whole
        # (the simulator's journal keeps no password: a refused login shows
        # that its rule, which names the marker, was taken)
        sent = {b["client-ssh"]["name"]: b["client-ssh"]["passphrase"] for b in map(json.loads, ws.sent("POST", SSH))}
        logins = [e for e in ws.sim.journal() if e["path"] == LOGIN and e.get("fault")]
        self.assertEqual(len(logins), sum(c["where"] == "login" for c in cases))
        texts = {"diagnostics": p.stdout + p.stderr, "qbrevand.log": ws.log_text(),
                 "trace": (ws.dir / "trace.log").read_text(errors="replace")}
        blocks = p.stderr.split("Error: ")
        for c in cases:
            with self.subTest(case=c["name"], style=c["style"], where=c["where"], depth=c["depth"]):
                if c["where"] != "login":
                    self.assertEqual(sent.get(c["name"]), c["secret"])
                for what, text in texts.items():
                    for form in (c["marker"], escaped_all(c["marker"], True), escaped_all(c["marker"], False)):
                        self.assertNotIn(form, text, what)
                # the reply reached what shows it: a mask stands where the secret
                # was, unless the message was cut (at 500 bytes) before it
                mine = [b for b in blocks if (f"].{c['name']}," if c["where"] == "login"
                                              else f"with qbrevand_slb_template_client_ssh.{c['name']},") in b]
                self.assertEqual(len(mine), 1, "one diagnostic for the case")
                before = said(c)[:said(c).index(written(c))]
                if c["where"] != "not-json" and (c["where"] == "reason" or len(before.encode()) < 490):
                    self.assertIn("********", mine[0])


if __name__ == "__main__":
    main()
