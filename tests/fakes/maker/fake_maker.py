#!/usr/bin/env python3
"""Fake maker services: one threaded HTTP server on an ephemeral loopback port that plays the account server,
the tool-software service (port 19320: probe, application list, boot list), the firmware host, the web host and
the update host.

Programs reach it as an HTTP proxy (http_proxy=http://127.0.0.1:PORT, with no_proxy and all_proxy cleared), so
every request arrives with its absolute URL ("GET http://127.0.0.2:19320/boot/update.json HTTP/1.1") and is
answered by that URL whatever host and port it names. A request sent to the fake directly ("GET /x HTTP/1.1")
is taken as "http://" + its Host header + path.

Start:
    python3 fake_maker.py [--port-file FILE] [--script RULES.json] [--exit-with-stdin]
The first line on standard output is "PORT <n>"; the same number goes into FILE when given. The process ends on
SIGTERM/SIGINT, on POST /_fake/quit, and with --exit-with-stdin when its standard input closes (so a test that
dies takes its fake along).

Control interface (direct requests only, never through the proxy; JSON in and out):
    POST /_fake/rules   body: one rule object or an array of rules; added in front (newest rules match first)
    POST /_fake/reset   drops every rule and the log; the built-in defaults stay
    GET  /_fake/log     array of {"method", "url", "headers": [[name, value], ...], "body" (base64), "text"}, and for an
                        application-list request that unpacked "json" (the object) and "json_text" (its text)
    POST /_fake/clearlog  empties the log and the connection count
    GET  /_fake/connections  {"connections": n}: the connections that carried a request other than a control one
                        since the last reset or clearlog (a kept-alive connection counts once)
    POST /_fake/quit
    POST /_fake/release  body {"hold": name}: lets the answers held under that name go (see "hold")

A rule:
    {"url": "http://h:19320/api/tpms/getlist"}   exact URL (query included), or
    {"prefix": "http://h/"} or {"regex": "..."}  (re.search on the URL); optional "method": "POST".
    "responses": [answer, ...]                   used in order, the last one repeats; or a single "answer"
    "times": n                                   the rule answers its first n requests only, then is passed over
An answer:
    "status" (200), "reason", "headers" {name: value} (a null value leaves that header out, the default
    Content-Type application/octet-stream included), "body" (text) or "body_b64" or "file" (path) or "dir"
    (a folder: the URL's path below it is served, 404 when there is no such file),
    "gzip": true (body sent gzip-encoded with Content-Encoding: gzip), "delay" (seconds before the reply),
    "hold": name (the reply waits until POST /_fake/release names it, and from then on goes at once; the
    request's log entry carries "hold": "holding", then "replied" as the reply goes (before its first byte), or
    "gone" when the client closed the connection first; a reset forgets the releases),
    "qcompress": true (the body in Qt's qCompress framing, made here with zlib: an independent producer of it;
    "qcompress_cut": n also drops the last n bytes of the frame),
    "fault": one of
        "reset"         headers and "reset_after" body bytes (half the body by default), then a TCP reset
        "close"         reads the request and closes without a reply
        "stall"         sends "stall_after" bytes of the reply (0 by default), then nothing until the client
                        gives up or the server stops
        "drip"          sends the reply at "rate" bytes per second; with "head_at_once": true the status line and
                        headers go at once and only the body drips
        "wrong_bytes"   the body with every byte inverted (same length)
        "garbage"       a reply that is not HTTP at all
        "error_page"    an HTML error page with "status" (500 by default)
        "portal_page"   a captive portal's log-in page (Content-Type text/html) in place of the body, with
                        "status" (200 by default) and exactly the body's length
        "longer"        the body followed by "bytes" more (1 by default), as a proxy that appends its banner
        "shorter"       the body without its last "bytes" (1 by default)
        "redirect_loop" 302 to the same URL, for ever
        "no_length"     an HTTP/1.0 reply without Content-Length whose connection closes after "close_after" body
                        bytes (the whole body by default): only the close marks its end
    "chunked": true (the body in chunked coding, "chunk" bytes a chunk, 1000 by default, without Content-Length)
Tool-software service, application list (POST http://<host>:19320/api/tpms/getlist): the body is Qt's qCompress
framing (a 4-byte big-endian length, then a zlib stream). It is unpacked, the length checked against the
unpacked size, and the decoded JSON is logged beside the raw body as "json". A body that does not unpack, or
whose length does not match, answers 400. A rule may add "match": {member: value, ...}, which holds when every
member is in the decoded request with that value ({"match": {"bootver": 200}}); replies are plain JSON.
The account server's eight paths are answered by a built-in model (fake_account.py) when no rule matched; it
has a demo account and its own control path GET /_fake/account/codes.
The firmware store (POST http://<host>:19320/universalex.kva) is a built-in model too (fake_firmware.py), with
--manage-key, --firmware-seed and the control path GET/POST /_fake/firmware.
Unmatched requests: HEAD or GET of any path on port 19320 answers 200 with an empty body (the reachability
probe); GET of the web host's "/vavezoz/update/ver/ver.ini" on any host answers the program's own version (so
no release-notes dialog), and its eleven "UpdatelogXx.txt" beside it short notes (the English ones in HTML);
everything else answers 404 with a short HTML page.
"""
import argparse
import base64
import gzip
import json
import os
import re
import signal
import socket
import struct
import sys
import threading
import time
import urllib.parse
import zlib
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import fake_account  # noqa: E402
import fake_firmware  # noqa: E402

stopping = threading.Event()


class State:
    def __init__(self):
        self.lock = threading.Lock()
        self.rules = []
        self.log = []
        self.connections = 0

    def add_rules(self, rules):
        if isinstance(rules, dict):
            rules = [rules]
        with self.lock:
            for rule in rules:
                rule = dict(rule)
                rule["_used"] = 0
                self.rules.insert(0, rule)

    def reset(self):
        with self.lock:
            self.rules = []
            self.log = []
            self.connections = 0

    def count_connection(self):
        with self.lock:
            self.connections += 1

    def record(self, entry):
        with self.lock:
            self.log.append(entry)

    def answer_for(self, method, url, request=None):
        with self.lock:
            for rule in self.rules:
                if "method" in rule and rule["method"].upper() != method:
                    continue
                if "match" in rule and not request_matches(rule["match"], request):
                    continue
                if "url" in rule and rule["url"] != url:
                    continue
                if "prefix" in rule and not url.startswith(rule["prefix"]):
                    continue
                if "regex" in rule and not re.search(rule["regex"], url):
                    continue
                if "times" in rule and rule["_used"] >= int(rule["times"]):
                    continue
                answers = rule.get("responses") or [rule.get("answer", {})]
                index = min(rule["_used"], len(answers) - 1)
                rule["_used"] += 1
                return answers[index]
        return None


STATE = State()


# ---- Held answers: a reply that waits until the test lets it go ----

class Holds:
    def __init__(self):
        self.changed = threading.Condition()
        self.released = set()

    def release(self, name):
        with self.changed:
            self.released.add(name)
            self.changed.notify_all()

    def reset(self):
        with self.changed:
            self.released = set()

    def wait(self, name, client_gone):
        """True once the name is released; False when the client went away or the server stops first."""
        with self.changed:
            while name not in self.released:
                if stopping.is_set() or client_gone():
                    return False
                self.changed.wait(0.1)
            return True


HOLDS = Holds()


def mark_hold(entry, state):
    with STATE.lock:
        entry["hold"] = state


def connection_closed(connection):
    """Whether the client closed its side (a read would give end of file), without taking any byte."""
    try:
        return connection.recv(1, socket.MSG_PEEK | socket.MSG_DONTWAIT) == b""
    except BlockingIOError:
        return False
    except OSError:
        return True
ACCOUNTS = fake_account.AccountModel()
FIRMWARE = fake_firmware.FirmwareModel()


# ---- Tool-software service: the application-list request ----

APP_LIST_PATH = "/api/tpms/getlist"


def is_app_list(method, url):
    parts = urllib.parse.urlsplit(url)
    return method == "POST" and parts.port == 19320 and parts.path == APP_LIST_PATH


def unpack_qcompress(body):
    """The unpacked text and its JSON object inside Qt's qCompress framing, or (None, None) when the body is not
    such a frame of a JSON object."""
    if len(body) < 4:
        return None, None
    expected = struct.unpack(">I", body[:4])[0]
    try:
        data = zlib.decompress(body[4:])
        text = data.decode("utf-8")
        decoded = json.loads(text)
    except (zlib.error, UnicodeDecodeError, ValueError):
        return None, None
    if len(data) != expected or not isinstance(decoded, dict):
        return None, None
    return text, decoded


def request_matches(match, request):
    if not isinstance(request, dict):
        return False
    return all(name in request and request[name] == value for name, value in match.items())



# The program's own version: a version file with it announces nothing newer.
PROGRAM_VERSION = "3.3"
VERSION_FOLDER = "/vavezoz/update/ver/"
RELEASE_NOTES = {
    "Cn": "Corvane 3.3 更新说明\n- 支持新的传感器型号\n- 修正了若干问题\n",
    "Tc": "Corvane 3.3 更新說明\n- 支援新的感測器型號\n- 修正了若干問題\n",
    "En": "<html><body><h3>Corvane 3.3</h3><ul><li>Support for new sensor models</li>"
          "<li>Several fixes</li></ul></body></html>",
    "Ru": "Corvane 3.3\n- Новые модели датчиков\n- Исправления\n",
    "Fr": "Corvane 3.3\n- Nouveaux modèles de capteurs\n- Corrections\n",
    "Es": "Corvane 3.3\n- Nuevos modelos de sensores\n- Correcciones\n",
    "De": "Corvane 3.3\n- Neue Sensormodelle\n- Fehlerbehebungen\n",
    "It": "Corvane 3.3\n- Nuovi modelli di sensori\n- Correzioni\n",
    "Pl": "Corvane 3.3\n- Nowe modele czujników\n- Poprawki\n",
    "Cs": "Corvane 3.3\n- Nové modely snímačů\n- Opravy\n",
    "Nl": "Corvane 3.3\n- Nieuwe sensormodellen\n- Correcties\n",
}


def web_host_answer(method, path):
    if method not in ("HEAD", "GET") or not path.startswith(VERSION_FOLDER):
        return None
    name = path[len(VERSION_FOLDER):]
    if name == "ver.ini":
        return {"status": 200, "body": PROGRAM_VERSION + "\n", "headers": {"Content-Type": "text/plain"}}
    match = re.fullmatch(r"Updatelog([A-Z][a-z])\.txt", name)
    if match and match.group(1) in RELEASE_NOTES:
        return {"status": 200, "body": RELEASE_NOTES[match.group(1)],
                "headers": {"Content-Type": "text/plain; charset=utf-8"}}
    return None


def qcompress_frame(body, answer):
    """The body as Qt's qCompress frames it (4-byte big-endian length, zlib stream), when the answer asks so."""
    if not answer.get("qcompress"):
        return body
    frame = struct.pack(">I", len(body)) + zlib.compress(body)
    cut = int(answer.get("qcompress_cut", 0))
    return frame[: len(frame) - cut] if cut > 0 else frame


def default_answer(method, url):
    parts = urllib.parse.urlsplit(url)
    if parts.port == 19320 and method in ("HEAD", "GET"):
        return {"status": 200, "body": ""}
    web = web_host_answer(method, parts.path)
    if web:
        return web
    return {"fault": "error_page", "status": 404}


def portal_page(length):
    """A captive portal's log-in page of exactly `length` bytes (cut short when the length is smaller)."""
    head = b"<!DOCTYPE html><html><head><title>Wi-Fi log-in</title></head><body><form action=\"/login\">"
    tail = b"<input name=\"room\"><button>Connect</button></form></body></html>\n"
    filler = max(0, length - len(head) - len(tail))
    return (head + b"<!--" + b" " * max(0, filler - 7) + b"-->" + tail)[:length] if filler >= 7 else \
        (head + b" " * filler + tail)[:length]


def appended_banner(count):
    return (b"<!-- served through the proxy -->" * (count // 33 + 1))[:count]


def error_page(status):
    return ("<html><head><title>%d</title></head><body><h1>%d</h1></body></html>" % (status, status)).encode()


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "FakeMaker/1.0"

    def log_message(self, format, *args):
        pass

    def do_GET(self):
        self.handle_any()

    do_POST = do_PUT = do_DELETE = do_HEAD = do_OPTIONS = do_PATCH = do_GET

    def do_CONNECT(self):
        self.send_simple(501, b"CONNECT not supported")

    def read_body(self):
        if self.headers.get("Transfer-Encoding", "").lower() == "chunked":
            data = b""
            while True:
                size = int(self.rfile.readline().split(b";")[0].strip() or b"0", 16)
                if size == 0:
                    while self.rfile.readline() not in (b"\r\n", b"\n", b""):
                        pass
                    return data
                data += self.rfile.read(size)
                self.rfile.readline()
        length = int(self.headers.get("Content-Length") or 0)
        return self.rfile.read(length) if length else b""

    def full_url(self):
        if re.match(r"^[a-zA-Z][a-zA-Z0-9+.-]*://", self.path):
            return self.path, True
        return "http://%s%s" % (self.headers.get("Host", ""), self.path), False

    def send_simple(self, status, body, content_type="text/plain"):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(body)

    def handle_any(self):
        url, absolute = self.full_url()
        body = self.read_body()
        path = urllib.parse.urlsplit(url).path
        if not absolute and path.startswith("/_fake/"):
            self.control(path, body)
            return
        # One handler serves one connection, with all its kept-alive requests.
        if not getattr(self, "counted", False):
            self.counted = True
            STATE.count_connection()
        try:
            text = body.decode("utf-8")
        except UnicodeDecodeError:
            text = None
        entry = {
            "method": self.command,
            "url": url,
            "headers": [[k, v] for k, v in self.headers.items()],
            "body": base64.b64encode(body).decode(),
            "text": text,
        }
        decoded = None
        if is_app_list(self.command, url):
            text, decoded = unpack_qcompress(body)
            if decoded is None:
                STATE.record(entry)
                self.send_simple(400, b"body is not a qCompress frame of a JSON object")
                return
            entry["json"] = decoded
            entry["json_text"] = text
        STATE.record(entry)
        answer = (STATE.answer_for(self.command, url, decoded)
                  or ACCOUNTS.answer(self.command, url, self.headers, body)
                  or FIRMWARE.answer(self.command, url, body)
                  or default_answer(self.command, url))
        if answer.get("hold"):
            mark_hold(entry, "holding")
            if not HOLDS.wait(str(answer["hold"]), lambda: connection_closed(self.connection)):
                mark_hold(entry, "gone")
                self.close_connection = True
                return
            # Marked before the first byte goes: a client that has the reply finds its log entry marked.
            mark_hold(entry, "replied")
            self.play(answer, url)
            return
        self.play(answer, url)

    def control(self, path, body):
        if path == "/_fake/rules":
            try:
                STATE.add_rules(json.loads(body.decode("utf-8")))
            except (ValueError, TypeError, AttributeError) as error:
                self.send_simple(400, str(error).encode())
                return
            self.send_simple(200, b"{}", "application/json")
        elif path == "/_fake/reset":
            STATE.reset()
            HOLDS.reset()
            ACCOUNTS.reset()
            FIRMWARE.reset()
            self.send_simple(200, b"{}", "application/json")
        elif path == "/_fake/clearlog":
            with STATE.lock:
                STATE.log = []
                STATE.connections = 0
            self.send_simple(200, b"{}", "application/json")
        elif path == "/_fake/connections":
            with STATE.lock:
                data = json.dumps({"connections": STATE.connections}).encode()
            self.send_simple(200, data, "application/json")
        elif path == "/_fake/log":
            with STATE.lock:
                data = json.dumps(STATE.log).encode()
            self.send_simple(200, data, "application/json")
        elif path == "/_fake/release":
            try:
                HOLDS.release(str(json.loads(body.decode("utf-8"))["hold"]))
            except (ValueError, TypeError, KeyError) as error:
                self.send_simple(400, str(error).encode())
                return
            self.send_simple(200, b"{}", "application/json")
        elif path == "/_fake/quit":
            self.send_simple(200, b"{}", "application/json")
            stopping.set()
        elif path == "/_fake/firmware":
            try:
                self.send_simple(200, FIRMWARE.control(self.command, path, body), "application/json")
            except (ValueError, TypeError, KeyError) as error:
                self.send_simple(400, str(error).encode())
        elif ACCOUNTS.control(path) is not None:
            self.send_simple(200, ACCOUNTS.control(path), "application/json")
        else:
            self.send_simple(404, b"unknown control path")

    def reply_bytes(self, answer, url):
        fault = answer.get("fault")
        status = int(answer.get("status", 500 if fault == "error_page" else 200))
        headers = dict(answer.get("headers", {}))
        if "body_b64" in answer:
            body = base64.b64decode(answer["body_b64"])
        elif "file" in answer and os.path.isfile(answer["file"]):
            with open(answer["file"], "rb") as f:
                body = f.read()
        elif "file" in answer:
            fault, status, body = "error_page", 404, b""
        elif "dir" in answer:
            root = os.path.realpath(answer["dir"])
            path = os.path.realpath(os.path.join(root, urllib.parse.unquote(urllib.parse.urlsplit(url).path).lstrip("/")))
            if path.startswith(root + os.sep) and os.path.isfile(path):
                with open(path, "rb") as f:
                    body = f.read()
            else:
                fault, status, body = "error_page", 404, b""
        else:
            body = answer.get("body", "").encode("utf-8")
        body = qcompress_frame(body, answer)
        if fault == "error_page":
            body = error_page(status)
            headers.setdefault("Content-Type", "text/html")
        elif fault == "redirect_loop":
            status = 302
            headers["Location"] = url
            body = b""
        elif fault == "wrong_bytes":
            body = bytes(b ^ 0xFF for b in body)
        elif fault == "portal_page":
            body = portal_page(len(body))
            headers.setdefault("Content-Type", "text/html; charset=utf-8")
        elif fault == "longer":
            body = body + appended_banner(int(answer.get("bytes", 1)))
        elif fault == "shorter":
            body = body[: max(0, len(body) - int(answer.get("bytes", 1)))]
        if answer.get("gzip"):
            body = gzip.compress(body)
            headers["Content-Encoding"] = "gzip"
        headers.setdefault("Content-Type", "application/octet-stream")
        headers["Content-Length"] = str(len(body))
        headers = {name: value for name, value in headers.items() if value is not None}
        reason = answer.get("reason") or self.responses.get(status, ("Status",))[0]
        head = "HTTP/1.1 %d %s\r\n" % (status, reason)
        for name, value in headers.items():
            head += "%s: %s\r\n" % (name, value)
        head += "\r\n"
        return head.encode("latin-1"), (b"" if self.command == "HEAD" else body)

    def play(self, answer, url):
        if answer.get("delay"):
            if stopping.wait(float(answer["delay"])):
                return
        fault = answer.get("fault")
        if fault == "close":
            self.close_connection = True
            return
        if fault == "garbage":
            self.close_connection = True
            self.wfile.write(b"\x00\x17\xfe garbage that is not HTTP \xff\r\n\r\n")
            self.wfile.flush()
            return
        head, body = self.reply_bytes(answer, url)
        if self.play_reframed(answer, head, body):
            return
        data = head + body
        if fault == "reset":
            cut = len(head) + int(answer.get("reset_after", len(body) // 2))
            self.wfile.write(data[:cut])
            self.wfile.flush()
            self.reset_connection()
            return
        if fault == "stall":
            self.wfile.write(data[: int(answer.get("stall_after", 0))])
            self.wfile.flush()
            self.wait_for_client_gone()
            self.close_connection = True
            return
        if fault == "drip":
            rate = max(1, int(answer.get("rate", 10)))
            step = max(1, rate // 10)
            start = 0
            if answer.get("head_at_once"):
                self.wfile.write(head)
                self.wfile.flush()
                start = len(head)
            for offset in range(start, len(data), step):
                try:
                    self.wfile.write(data[offset : offset + step])
                    self.wfile.flush()
                except OSError:
                    self.close_connection = True
                    return
                if stopping.wait(step / rate):
                    self.close_connection = True
                    return
            return
        self.wfile.write(data)
        self.wfile.flush()

    def play_reframed(self, answer, head, body):
        """Sends the reply with another end than its Content-Length ("no_length", "chunked"); False for any other
        answer."""
        no_length = answer.get("fault") == "no_length"
        if not no_length and not answer.get("chunked"):
            return False
        lines = [line for line in head.split(b"\r\n") if line and not line.lower().startswith(b"content-length:")]
        if no_length:
            lines[0] = b"HTTP/1.0" + lines[0][len(b"HTTP/1.1"):]
            data = body[: int(answer.get("close_after", len(body)))]
            self.close_connection = True
        else:
            lines.append(b"Transfer-Encoding: chunked")
            size = max(1, int(answer.get("chunk", 1000)))
            data = b"".join(b"%x\r\n%s\r\n" % (len(body[i : i + size]), body[i : i + size])
                            for i in range(0, len(body), size)) + b"0\r\n\r\n"
        self.wfile.write(b"\r\n".join(lines) + b"\r\n\r\n" + (b"" if self.command == "HEAD" else data))
        self.wfile.flush()
        return True

    def reset_connection(self):
        # SO_LINGER with a zero time-out makes close() send RST instead of FIN: the client sees a receive error.
        self.close_connection = True
        try:
            self.connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
            self.connection.close()
        except OSError:
            pass

    def wait_for_client_gone(self):
        # Holds the connection open without sending until the client closes it or the server stops.
        self.connection.settimeout(0.2)
        while not stopping.is_set():
            try:
                if self.connection.recv(4096) == b"":
                    return
            except socket.timeout:
                continue
            except OSError:
                return


class Server(ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def handle_error(self, request, client_address):
        # Clients that give up mid-reply are part of the tests; nothing to report.
        pass


def main():
    parser = argparse.ArgumentParser(description="Fake maker services on loopback")
    parser.add_argument("--port-file")
    parser.add_argument("--script", help="JSON file with rules loaded at start")
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--exit-with-stdin", action="store_true")
    parser.add_argument("--manage-key", help="the \"manage\" value the firmware service accepts")
    parser.add_argument("--firmware-seed", help="JSON array of firmware entries loaded at start and on reset")
    args = parser.parse_args()
    FIRMWARE.manage_key = args.manage_key
    if args.firmware_seed:
        FIRMWARE.load_seed(args.firmware_seed)
    if args.script:
        with open(args.script, encoding="utf-8") as f:
            STATE.add_rules(json.load(f))

    server = Server(("127.0.0.1", args.port), Handler)
    port = server.server_address[1]
    if args.port_file:
        with open(args.port_file + ".tmp", "w") as f:
            f.write("%d\n" % port)
        os.replace(args.port_file + ".tmp", args.port_file)
    print("PORT %d" % port, flush=True)

    signal.signal(signal.SIGTERM, lambda *_: stopping.set())
    signal.signal(signal.SIGINT, lambda *_: stopping.set())

    def watch_stdin():
        try:
            while sys.stdin.buffer.read(1):
                pass
        except (OSError, ValueError):
            pass
        stopping.set()

    if args.exit_with_stdin:
        threading.Thread(target=watch_stdin, daemon=True).start()
    threading.Thread(target=server.serve_forever, kwargs={"poll_interval": 0.1}, daemon=True).start()
    stopping.wait()
    server.shutdown()
    server.server_close()


if __name__ == "__main__":
    main()
