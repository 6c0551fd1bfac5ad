"""The firmware store of the tool-software service: POST http://<any host>:19320/universalex.kva, answered when
no scripted rule matched first.

A request body is Qt's qCompress framing of a compact JSON object {"command": n, "data": {...}}. The service
checks, and refuses with a code other than "000000" (the reason goes to the error output):
    the 4-byte big-endian length against the inflated text; exactly the members "command" and "data"; the keys
    of both objects in ascending order; the members of "data" for the command (98: "data", "encrypt", "log",
    "manage", "name" and, from the bulk upload, "dir"; 99: "manage"; 100: "id", "manage"); "manage" equal to
    --manage-key; "data" even-length lower-case hex of at most 10485760 bytes; "name" without "/"; "dir"
    relative and without "..".
98 stores the file under "dir/name" (the same path replaces the entry), 99 lists the entries as "items", 100
deletes the entry with that "ID". Replies are plain JSON {"code": "..."}.

Control (direct requests): GET /_fake/firmware lists the store with "size" and "md5" of each file; POST
/_fake/firmware replaces it with an array of entries ("appname" required; "ID", "time", "uplog", "state",
"encrypt" and "data" as hex optional); POST /_fake/reset restores the seed (--firmware-seed FILE).
"""
import hashlib
import json
import re
import sys
import threading
import time
import urllib.parse
import zlib

PATH = "/universalex.kva"
MAX_FILE_BYTES = 10485760
HEX = re.compile(r"[0-9a-f]*")
MEMBERS = {
    98: ({"data", "encrypt", "log", "manage", "name"}, {"data", "dir", "encrypt", "log", "manage", "name"}),
    99: ({"manage"},),
    100: ({"id", "manage"},),
}


class Refused(Exception):
    def __init__(self, code, reason):
        super().__init__(reason)
        self.code = code
        self.reason = reason


def ordered_object(pairs):
    keys = [key for key, _ in pairs]
    if keys != sorted(keys) or len(set(keys)) != len(keys):
        raise Refused("000102", "keys not in ascending order: %s" % keys)
    return dict(pairs)


def decode(body):
    if len(body) < 4:
        raise Refused("000101", "body shorter than the length prefix")
    expected = int.from_bytes(body[:4], "big")
    try:
        text = zlib.decompress(body[4:])
    except zlib.error as error:
        raise Refused("000101", "not a zlib stream: %s" % error)
    if len(text) != expected:
        raise Refused("000101", "length prefix %d, inflated %d bytes" % (expected, len(text)))
    try:
        request = json.loads(text.decode("utf-8"), object_pairs_hook=ordered_object)
    except (UnicodeDecodeError, ValueError) as error:
        raise Refused("000101", "not JSON: %s" % error)
    if not isinstance(request, dict) or set(request) != {"command", "data"}:
        raise Refused("000102", "outer members must be exactly command and data")
    if type(request["command"]) is not int or not isinstance(request["data"], dict):
        raise Refused("000102", "command must be an integer and data an object")
    return request["command"], request["data"]


class FirmwareModel:
    def __init__(self):
        self.lock = threading.Lock()
        self.manage_key = None
        self.seed = []
        self.items = []
        self.next_id = 1

    def load_seed(self, path):
        with open(path, encoding="utf-8") as f:
            self.seed = json.load(f)
        self.reset()

    def reset(self):
        with self.lock:
            self.items = []
            self.next_id = 1
            for entry in self.seed:
                self.add(entry)

    def add(self, entry):
        data = bytes.fromhex(entry.get("data", ""))
        item = {
            "ID": str(entry.get("ID", self.next_id)),
            "appname": entry["appname"],
            "time": entry.get("time", time.strftime("%Y-%m-%d %H:%M:%S")),
            "uplog": entry.get("uplog", ""),
            "state": str(entry.get("state", "1")),
            "encrypt": str(entry.get("encrypt", "0")),
            "bytes": data,
        }
        if item["ID"].isdigit():
            self.next_id = max(self.next_id, int(item["ID"]) + 1)
        self.items = [old for old in self.items if old["appname"] != item["appname"]]
        self.items.append(item)
        return item

    def listed(self, item, control=False):
        out = {key: item[key] for key in ("ID", "appname", "time", "uplog", "state", "encrypt")}
        out["size"] = len(item["bytes"])
        if control:
            out["md5"] = hashlib.md5(item["bytes"]).hexdigest()
        return out

    def handles(self, method, url):
        parts = urllib.parse.urlsplit(url)
        return method == "POST" and parts.port == 19320 and parts.path == PATH

    def answer(self, method, url, body):
        """The answer object for a firmware request, or None when the URL is not the service's."""
        if not self.handles(method, url):
            return None
        try:
            reply = self.run(body)
        except Refused as refused:
            print("fake firmware: refused (%s): %s" % (refused.code, refused.reason), file=sys.stderr, flush=True)
            reply = {"code": refused.code, "msg": refused.reason}
        return {"status": 200, "headers": {"Content-Type": "application/json"}, "body": json.dumps(reply)}

    def run(self, body):
        command, data = decode(body)
        if command not in MEMBERS:
            raise Refused("000106", "unknown command %r" % command)
        if set(data) not in MEMBERS[command]:
            raise Refused("000102", "command %d with members %s" % (command, sorted(data)))
        if self.manage_key is None or data["manage"] != self.manage_key:
            raise Refused("000103", "wrong manage key")
        with self.lock:
            if command == 99:
                return {"code": "000000", "items": [self.listed(item) for item in self.items]}
            if command == 100:
                if not isinstance(data["id"], str):
                    raise Refused("000104", "id must be a string")
                kept = [item for item in self.items if item["ID"] != data["id"]]
                if len(kept) == len(self.items):
                    raise Refused("000105", "no entry with ID %r" % data["id"])
                self.items = kept
                return {"code": "000000"}
            return self.upload(data)

    def upload(self, data):
        for key in ("data", "log", "name") + (("dir",) if "dir" in data else ()):
            if not isinstance(data[key], str):
                raise Refused("000104", "%s must be a string" % key)
        if type(data["encrypt"]) is not int or data["encrypt"] not in (0, 1):
            raise Refused("000104", "encrypt must be the integer 0 or 1")
        text = data["data"]
        if len(text) > 2 * MAX_FILE_BYTES or len(text) % 2 or not HEX.fullmatch(text):
            raise Refused("000104", "data is not even-length lower-case hex of at most %d bytes" % MAX_FILE_BYTES)
        name = data["name"]
        if not name or "/" in name:
            raise Refused("000104", "bad name %r" % name)
        folder = data.get("dir", "")
        if folder.startswith("/") or ".." in folder.split("/"):
            raise Refused("000104", "dir must be relative, without ..: %r" % folder)
        appname = folder.rstrip("/") + "/" + name if folder else name
        self.add({"appname": appname, "uplog": data["log"], "encrypt": data["encrypt"], "data": data["data"],
                  "ID": self.next_id})
        return {"code": "000000"}

    def control(self, method, path, body):
        """Bytes of the control answer, or None when the path is not the store's."""
        if path != "/_fake/firmware":
            return None
        if method == "POST":
            entries = json.loads(body.decode("utf-8"))
            with self.lock:
                self.items = []
                self.next_id = 1
                for entry in entries:
                    self.add(entry)
            return b"{}"
        with self.lock:
            return json.dumps([self.listed(item, control=True) for item in self.items]).encode()
