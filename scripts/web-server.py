#!/usr/bin/env python3
"""A small static server for the packed page (scripts/pack-web).

HTTP/1.1 with keep-alive; a file stored beside itself compressed (.br, .gz) is
sent so to a browser that accepts brotli or gzip; files named by their content
(name.<12 hex digits>.ext) may be kept by the browser for a year, everything
else is checked again on each visit (ETag, 304). Only regular files inside the
served folder are sent.

  web-server.py --dir build/web/site --host 127.0.0.1 --port 8080
Prints "serving <dir> on http://<host>:<port>/" once listening (port 0 picks one).
"""
import argparse
import email.utils
import os
import re
import sys
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from pathlib import Path
from urllib.parse import unquote, urlsplit

TYPES = {".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
         ".data": "application/octet-stream", ".webmanifest": "application/manifest+json",
         ".json": "application/json", ".png": "image/png", ".svg": "image/svg+xml",
         ".ico": "image/x-icon"}
CONTENT_NAMED = re.compile(r"\.[0-9a-f]{12}\.[a-z]+$")


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    root: Path = Path(".")
    quiet = False

    def do_GET(self):
        self.send_file(head_only=False)

    def do_HEAD(self):
        self.send_file(head_only=True)

    def resolve(self):
        path = unquote(urlsplit(self.path).path)
        if path.endswith("/"):
            path += "index.html"
        file = (self.root / path.lstrip("/")).resolve()
        if self.root not in file.parents or not file.is_file() or file.suffix in (".gz", ".br"):
            return None
        return file

    def send_file(self, head_only):
        file = self.resolve()
        if file is None:
            self.send_error(404)
            return
        sent, encoding = file, None
        accepted = [part.split(";")[0].strip() for part in
                    self.headers.get("Accept-Encoding", "").split(",")]
        packed = {kind: file.with_name(file.name + suffix)
                  for kind, suffix in (("br", ".br"), ("gzip", ".gz"))}
        for kind, path in packed.items():
            if kind in accepted and path.is_file():
                sent, encoding = path, kind
                break
        stat = sent.stat()
        etag = f'"{stat.st_size:x}-{stat.st_mtime_ns:x}{"-" + encoding if encoding else ""}"'

        cache = ("public, max-age=31536000, immutable" if CONTENT_NAMED.search(file.name)
                 else "no-cache")
        if self.headers.get("If-None-Match") == etag:
            self.send_response(304)
            self.send_header("ETag", etag)
            self.send_header("Cache-Control", cache)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(file.suffix, "application/octet-stream"))
        self.send_header("Content-Length", str(stat.st_size))
        self.send_header("Cache-Control", cache)
        self.send_header("ETag", etag)
        self.send_header("Last-Modified", email.utils.formatdate(stat.st_mtime, usegmt=True))
        if any(path.is_file() for path in packed.values()):
            self.send_header("Vary", "Accept-Encoding")
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.end_headers()
        if not head_only:
            with open(sent, "rb") as body:
                while chunk := body.read(1 << 16):
                    self.wfile.write(chunk)

    def log_message(self, format, *args):
        if not self.quiet:
            super().log_message(format, *args)


def main():
    parser = argparse.ArgumentParser(description="Serves the packed web page.")
    parser.add_argument("--dir", required=True)
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--quiet", action="store_true", help="no line per request")
    options = parser.parse_args()

    Handler.root = Path(options.dir).resolve()
    Handler.quiet = options.quiet
    if not (Handler.root / "index.html").is_file():
        sys.exit(f"web-server: {Handler.root} has no index.html")
    try:
        server = ThreadingHTTPServer((options.host, options.port), Handler)
    except OSError as error:
        sys.exit(f"web-server: cannot listen on {options.host}:{options.port}: {error.strerror}")
    host, port = server.server_address[:2]
    print(f"serving {Handler.root} on http://{host}:{port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
