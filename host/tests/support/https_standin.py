"""Loopback HTTPS stand-in for the host's tests: prints its port, then serves until killed.

Arguments: certificate, key, and optionally a folder whose files are served under /files/."""
import os
import json
import ssl
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qs, urlparse

CERT, KEY = sys.argv[1], sys.argv[2]
FILES = sys.argv[3] if len(sys.argv) > 3 else None


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def answer(self, status, body=b"", headers=()):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        url = urlparse(self.path)
        query = parse_qs(url.query)
        if url.path == "/hello":
            self.answer(200, b"hello", [("X-Stand-In", "yes"), ("Content-Type", "text/plain")])
        elif url.path == "/big":
            size = int(query["bytes"][0])
            self.send_response(200)
            self.send_header("Content-Length", str(size))
            self.end_headers()
            block = bytes(range(256)) * 256
            sent = 0
            while sent < size:
                part = block[: min(len(block), size - sent)]
                self.wfile.write(part)
                sent += len(part)
        elif url.path == "/text":
            # UTF-8 text of one-, two- and four-byte letters; optionally a byte that is no UTF-8 at
            # `bad_at`.
            size = int(query["bytes"][0])
            body = bytearray(("sinelaya \u015d\U0001F600 " * (size // 16 + 1)).encode()[:size])
            if "bad_at" in query:
                body[int(query["bad_at"][0])] = 0xFF
            self.send_response(200)
            self.send_header("Content-Length", str(size))
            self.end_headers()
            self.wfile.write(body)
        elif url.path == "/stall-body":
            self.send_response(200)
            self.send_header("Content-Length", "1000000")
            self.end_headers()
            self.wfile.write(b"x" * 1000)
            self.wfile.flush()
            time.sleep(30)
        elif url.path == "/trickle":
            # A valid answer, one byte at a time, slower than any limit of ours.
            body = b'{"version":"0.4.0","platforms":{}}'
            self.send_response(200)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            for byte in body:
                self.wfile.write(bytes([byte]))
                self.wfile.flush()
                time.sleep(0.5)
        elif url.path == "/slow-head":
            time.sleep(float(query.get("seconds", ["1"])[0]))
            self.answer(200, b"late")
        elif url.path == "/to-http":
            self.answer(302, b"", [("Location", "http://127.0.0.1:%d/hello" % self.server.server_port)])
        elif url.path.startswith("/files/") and FILES:
            name = os.path.basename(url.path)
            path = os.path.join(FILES, name)
            if os.path.isfile(path):
                with open(path, "rb") as file:
                    self.answer(200, file.read())
            else:
                self.answer(404, b"no such file")
        elif url.path == "/to-hello":
            self.answer(301, b"", [("Location", "/hello")])
        else:
            self.answer(404, b"not here")

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        body = self.rfile.read(length).decode()
        seen = {name: self.headers.get(name) for name in ("User-Agent", "Origin", "Referer", "Content-Type")}
        self.answer(200, json.dumps({"method": "POST", "body": body, "headers": seen}).encode(),
                    [("Content-Type", "application/json")])


server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(CERT, KEY)
server.socket = context.wrap_socket(server.socket, server_side=True)
print(server.server_port, flush=True)
# Ends with the test that started it: its end closes our standard input.
threading.Thread(target=lambda: (sys.stdin.read(), os._exit(0)), daemon=True).start()
server.serve_forever()
