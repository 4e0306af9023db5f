#!/usr/bin/env bash
# Runs a command with a CUPS print queue that turns every job into a PDF file in a folder of its
# own, so that tests can print for real and read back what the print system made of the job.
#
#   scripts/with-cups-printer.sh COMMAND [ARGS...]
#
# Exports ROWSTAKING_CUPS_QUEUE (the queue's name) and ROWSTAKING_CUPS_PDF_DIR (where its PDF
# files appear) to COMMAND. Starts the CUPS scheduler when it is not running (this needs root)
# and removes the queue, its settings and the scheduler it started when COMMAND ends. Installs
# nothing: cups, printer-driver-cups-pdf and ghostscript come from scripts/install-deps.sh.
set -euo pipefail

if [ $# -eq 0 ]; then
  echo "usage: $0 COMMAND [ARGS...]" >&2
  exit 2
fi

queue="rowstaking-pdf"
conf="/etc/cups/cups-pdf-${queue}.conf"
ppd=""
for candidate in /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd /usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd; do
  if [ -f "$candidate" ]; then ppd="$candidate"; break; fi
done
if [ -z "$ppd" ] || [ ! -x /usr/lib/cups/backend/cups-pdf ]; then
  echo "$0: the cups-pdf printer driver is not installed (see scripts/install-deps.sh)" >&2
  exit 1
fi

out_dir="$(mktemp -d /tmp/rowstaking-cups-pdf.XXXXXX)"
# The backend writes as the job's user or as an unprivileged one: let anyone create files here.
chmod 1777 "$out_dir"
cupsd_pid=""
queue_added=""

cleanup() {
  set +e
  if [ -n "$queue_added" ]; then
    cancel -a "$queue" >/dev/null 2>&1
    lpadmin -x "$queue" >/dev/null 2>&1
  fi
  rm -f "$conf"
  if [ -n "$cupsd_pid" ]; then
    kill "$cupsd_pid" 2>/dev/null
    wait "$cupsd_pid" 2>/dev/null
  fi
  rm -rf "$out_dir"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

scheduler_running() { lpstat -r 2>/dev/null | grep -q "is running"; }

if ! scheduler_running; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "$0: the CUPS scheduler is not running, and starting it needs root" >&2
    exit 1
  fi
  /usr/sbin/cupsd -f &
  cupsd_pid=$!
  for _ in $(seq 1 100); do
    scheduler_running && break
    sleep 0.2
  done
  if ! scheduler_running; then
    echo "$0: the CUPS scheduler did not start" >&2
    exit 1
  fi
fi

# The queue's own cups-pdf settings: its PDF files go to out_dir, named after the job's title.
cat >"$conf" <<CONF
Out ${out_dir}
AnonDirName ${out_dir}
Label 1
TitlePref 1
UserUMask 0000
Grp root
CONF

# Rendering the job with cairo keeps its text as text, so that tests can read the PDF back.
lpadmin -p "$queue" -E -v "cups-pdf:/${queue}" -P "$ppd" -o printer-error-policy=abort-job -o pdftops-renderer-default=pdftocairo
queue_added=1

export ROWSTAKING_CUPS_QUEUE="$queue"
export ROWSTAKING_CUPS_PDF_DIR="$out_dir"
set +e
"$@"
status=$?
set -e
exit "$status"
