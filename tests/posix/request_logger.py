"""A web server on 127.0.0.1 that writes each request line to a log file.

usage: request_logger.py PORT_FILE LOG_FILE
It picks a free port and writes it to PORT_FILE once it listens.
"""
import http.server
import os
import sys

port_file, log_file = sys.argv[1], sys.argv[2]


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        # The request line as it came, byte for byte.
        with open(log_file, "ab") as log:
            log.write(self.requestline.encode("iso-8859-1") + b"\n")
        body = b"<html><body>found</body></html>"
        self.send_response(200)
        self.send_header("Content-Type", "text/html")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
with open(port_file + ".tmp", "w") as out:
    out.write(str(server.server_address[1]))
os.rename(port_file + ".tmp", port_file)
server.serve_forever()
