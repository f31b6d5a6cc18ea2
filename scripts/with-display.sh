#!/usr/bin/env bash
# Runs a command with its own session bus and a virtual screen, as the GUI tests need: without a
# bus GTK and WebKit would start daemons that outlive the run.
set -euo pipefail
# No accessibility bus: nothing here reads it, and it would outlive the run.
export NO_AT_BRIDGE=1
# The bus starts inside the display, so services it starts (the notification daemon) can draw.
exec xvfb-run -a -s "-screen 0 1600x1000x24" dbus-run-session -- "$@"
