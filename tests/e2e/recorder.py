#!/usr/bin/env python3
"""A web server on 127.0.0.1 that logs every request line and answers 200.

usage: recorder.py LOG PORTFILE   (the port chosen is written to PORTFILE)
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
        with open(log_path, "a", encoding="utf-8") as log:
            log.write(self.requestline + "\n")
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
