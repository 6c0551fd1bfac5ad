#!/usr/bin/env python3
"""Makes the record database seed from its schema: make_seed.py SCHEMA.sql OUTPUT.db

The file is written beside OUTPUT and renamed over it, so a failed run leaves no half-made seed."""
import os
import sqlite3
import sys


def main():
    schema_path, output = sys.argv[1], sys.argv[2]
    with open(schema_path, encoding="utf-8") as f:
        schema = f.read()
    partial = output + ".part"
    if os.path.exists(partial):
        os.remove(partial)
    db = sqlite3.connect(partial, isolation_level=None)
    db.executescript(schema)
    db.close()
    os.replace(partial, output)


if __name__ == "__main__":
    main()
