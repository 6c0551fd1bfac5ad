#!/usr/bin/env python3
"""Checks a saved log-in file the way an outside reader would: the 4-byte big-endian length matches the zlib
stream's content, the JSON members come in the order auto, name, password, remember, and the stored password
is empty or the protected form (base64 of version 1, 12-byte nonce, 32-byte ciphertext, 16-byte tag), never
a 32-hex digest or the given digest itself.

    userfile_oracle.py FILE NAME AUTO REMEMBER STORED DIGEST    (STORED: "empty" or "protected")
Prints "ok" or what is wrong, exit code 0 or 1.
"""
import base64
import json
import re
import struct
import sys
import zlib

path, name, auto, remember, stored, digest = sys.argv[1:7]
data = open(path, "rb").read()
problems = []
declared = struct.unpack(">I", data[:4])[0]
content = zlib.decompress(data[4:])
if declared != len(content):
    problems.append("length field %d, content %d" % (declared, len(content)))
pairs = json.loads(content.decode("utf-8"), object_pairs_hook=lambda p: p)
keys = [k for k, _ in pairs]
values = dict(pairs)
if keys != ["auto", "name", "password", "remember"]:
    problems.append("members %r" % keys)
if values.get("name") != name:
    problems.append("name %r" % values.get("name"))
if values.get("auto") is not (auto == "true") or values.get("remember") is not (remember == "true"):
    problems.append("flags %r %r" % (values.get("auto"), values.get("remember")))
password = values.get("password")
if digest.encode() in data or digest.encode() in content or re.search(rb"[0-9A-Fa-f]{32}", content):
    problems.append("a 32-hex digest in the file")
if stored == "empty" and password != "":
    problems.append("password %r, expected empty" % password)
if stored == "protected":
    raw = base64.b64decode(password, validate=True)
    if len(raw) != 1 + 12 + len(digest) + 16 or raw[0] != 1:
        problems.append("protected form of %d bytes, version %d" % (len(raw), raw[0]))
print("; ".join(problems) or "ok")
sys.exit(1 if problems else 0)
