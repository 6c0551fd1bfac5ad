#!/usr/bin/env python3
"""Decrypts a sqlcipher file of the default (non-legacy) layout into a plain SQLite file, independently of the
codec: python3's hashlib and hmac for the keys and page checks, the openssl command for AES.

    sqlcipher_default_decode.py IN OUT PASSWORD

Key settings: PBKDF2-HMAC-SHA1 with 64000 iterations, HMAC key with 2 and the salt mask 0x3a, page numbers
little-endian. Exits with 1 when a page's HMAC does not verify."""

import hashlib
import hmac
import struct
import subprocess
import sys


def aes(key, mode, data, iv=None):
    args = ["openssl", "enc", "-d", "-aes-256-" + mode, "-nopad", "-K", key.hex()]
    if iv is not None:
        args += ["-iv", iv.hex()]
    return subprocess.run(args, input=data, capture_output=True, check=True).stdout


def decrypt_run(key, iv, run):
    """AES-256-CBC whose last partial block (k bytes) follows a stolen block: X = E(Cm ^ (F, zeros)), then Cm[:k]."""
    whole, k = divmod(len(run), 16)
    if k == 0:
        return aes(key, "cbc", run, iv)
    x = run[16 * (whole - 1):16 * whole]
    tail = run[16 * whole:]
    d = aes(key, "ecb", x)
    fragment = bytes(a ^ b for a, b in zip(d[:k], tail))
    cm = tail + d[k:]
    return aes(key, "cbc", run[:16 * (whole - 1)] + cm, iv) + fragment


def main():
    source, target, password = sys.argv[1], sys.argv[2], sys.argv[3].encode()
    data = open(source, "rb").read()
    page_size = 65536 if data[16:18] == b"\x00\x01" else data[16] << 8 | data[17]
    reserve = data[20]
    salt = data[:16]
    key = hashlib.pbkdf2_hmac("sha1", password, salt, 64000, 32)
    hmac_key = hashlib.pbkdf2_hmac("sha1", key, bytes(b ^ 0x3A for b in salt), 2, 32)
    out = bytearray()
    for index in range(len(data) // page_size):
        page = data[index * page_size:(index + 1) * page_size]
        pgno = index + 1
        start = 24 if pgno == 1 else 0
        end = page_size - reserve
        iv = page[end:end + 16]
        mac = hmac.new(hmac_key, page[start:end + 16] + struct.pack("<I", pgno), hashlib.sha1).digest()
        if not hmac.compare_digest(mac, page[end + 16:end + 36]):
            sys.stderr.write("page %d: HMAC does not verify\n" % pgno)
            return 1
        plain = decrypt_run(key, iv, page[start:end])
        if pgno == 1:
            plain = b"SQLite format 3\x00" + page[16:24] + plain
        out += plain + bytes(reserve)
    open(target, "wb").write(out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
