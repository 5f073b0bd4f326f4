#!/usr/bin/env python3
"""A web server on 127.0.0.1 that logs every request line and answers 200.

usage: http_recorder.py LOG PORTFILE
It picks a free port and writes it to PORTFILE once it listens. Each line goes
to LOG byte for byte as it came; the browser's own favicon request is
answered 404 and not logged.
"""
import http.server
import os
import sys

log_path, port_path = sys.argv[1], sys.argv[2]


class Recorder(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        if self.path == "/favicon.ico":
            self.send_error(404)
            return
        # http.server decodes the line as Latin-1: encoding it back gives the bytes.
        with open(log_path, "ab") as log:
            log.write(self.requestline.encode("iso-8859-1") + b"\n")
        body = b"<html><body>recorded</body></html>"
        self.send_response(200)
        self.send_header("Content-Type", "text/html")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Recorder)
with open(port_path + ".tmp", "w") as f:
    f.write(str(server.server_address[1]))
os.replace(port_path + ".tmp", port_path)
server.serve_forever()
