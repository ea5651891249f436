#!/usr/bin/env bash
# Starts the stand-in host against the demo plant. Without a display, says
# how to get a picture of the first window instead.
#
# The demo terminal DESOSSA01 gets its devices from the simulators of tools/:
# a serial scale on "COM1", a serial barcode reader on "COM2" (both through
# the module's port map) and a network scale on 127.0.0.1:40123. While the
# demo runs, weights and codes can be typed into them:
#   echo "15.2 E" > <demo folder>/balanca      echo "7891234567895" > <demo folder>/leitor
# Labels go to the private CUPS of scripts/cups.sh (queues Zebra_ZT230, the
# default, for TSPRN, and Generic_Text_Only for GENERIC, whose printers
# capture what they receive under var/cups/captura/) or, for the device names
# "LPT1" and "PRN", to the printers the port map gives them, files beside the
# captures there (var/cups/captura/LPT1.prn, PRN.prn); the port "LPT2" is a
# network ZPL printer (simulador-impressora, also on the serial "COM3") whose
# state can be typed:  echo sem-papel > <demo folder>/impressora
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$repo/build}
if [[ " $* " != *" --screenshot "* && -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && "${QT_QPA_PLATFORM:-}" != offscreen ]]; then
  echo "No display here: run 'make demo DEMO_ARGS=\"--screenshot /tmp/first.png\"' to save the first window as a PNG."
  exit 0
fi

. "$repo/scripts/cluster-users.sh"
use_cluster
"$repo/scripts/pg.sh" start

export ClientName=${ClientName:-DESOSSA01}
demo=$(mktemp -d "${TMPDIR:-/tmp}/desossa-demo.XXXXXX")
pids=()
stop_devices() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  if [[ -n "${cups_iniciado:-}" ]]; then "$repo/scripts/cups.sh" stop || true; fi
  rm -rf "$demo"
}
trap stop_devices EXIT

# The printers: the private print server and its capturing queues.
if "$repo/scripts/cups.sh" start; then
  eval "$("$repo/scripts/cups.sh" env)"
  cups_iniciado=1
else
  echo "The private CUPS did not start: the spooler ports (GENERIC, TSPRN) print nowhere."
fi

# The module's settings for the demo: the user's own (when set) plus the port map.
config="$demo/desossa.ini"
if [[ -n "${DESOSSA_CONFIG:-}" && -f "$DESOSSA_CONFIG" ]]; then cp "$DESOSSA_CONFIG" "$config"; fi
printf '\n[Portas]\nCOM1=%s\nCOM2=%s\n' "$demo/com1" "$demo/com2" >> "$config"
# The devices behind LPT1 and PRN: files that are there before the module
# writes to them (it never makes a file of a device name).
captura="$repo/var/cups/captura"
mkdir -p "$captura"
: >> "$captura/LPT1.prn"
: >> "$captura/PRN.prn"
printf 'LPT1=%s\nPRN=%s\n' "$captura/LPT1.prn" "$captura/PRN.prn" >> "$config"
echo "Printed labels land in $captura/: Zebra_ZT230.bin for TSPRN (the default printer),"
echo "  Generic_Text_Only.bin for GENERIC, PRN.prn for PRN (the screen's first port), LPT1.prn for LPT1."
# Reports go to the capturing text queue, not to the label printer that is the default.
if [[ -n "${cups_iniciado:-}" ]]; then printf '\n[impressao]\nimpressoraRelatorio=Generic_Text_Only\n' >> "$config"; fi
export DESOSSA_CONFIG="$config"

tools="$build/tools"
if [[ -x "$tools/simulador-balanca" && -x "$tools/simulador-leitor" ]]; then
  # Typing into these pipes reaches the simulators' keyboard input.
  mkfifo "$demo/balanca" "$demo/leitor"
  exec 3<>"$demo/balanca" 4<>"$demo/leitor"
  "$tools/simulador-balanca" --pty "$demo/com1" --roteiro "$repo/tools/roteiros/demo-balanca.txt" --repetir \
    <&3 >"$demo/balanca.log" 2>&1 &
  pids+=($!)
  "$tools/simulador-balanca" --tcp 40123 --peso 8.75 </dev/null >"$demo/balanca-rede.log" 2>&1 &
  pids+=($!)
  "$tools/simulador-leitor" --pty "$demo/com2" <&4 >"$demo/leitor.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 50); do [[ -e "$demo/com1" && -e "$demo/com2" ]] && break; sleep 0.1; done
  echo "Simulated devices in $demo: type weights into $demo/balanca, codes into $demo/leitor."
else
  echo "Scale and reader simulators not built ($tools): the demo terminal runs without devices."
fi

# The label printer of the line: a ZPL printer on the network (port "LPT2")
# and on a serial port ("COM3"), the same simulated printer; its state is
# typed into <demo folder>/impressora (ok, sem-papel, mudo, ...).
if [[ -x "$tools/simulador-impressora" ]]; then
  etiquetas="$repo/var/cups/captura/impressora"
  mkfifo "$demo/impressora"
  exec 5<>"$demo/impressora"
  "$tools/simulador-impressora" --tcp 0 --pty "$demo/com3" --captura "$etiquetas" <&5 >"$demo/impressora.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 50); do grep -q 'TCP 127.0.0.1:' "$demo/impressora.log" 2>/dev/null && [[ -e "$demo/com3" ]] && break; sleep 0.1; done
  porta=$(grep -o 'TCP 127.0.0.1:[0-9]*' "$demo/impressora.log" | head -n1 | cut -d: -f2)
  if [[ -n "$porta" ]]; then
    printf '\n[Portas]\nLPT2=tcp://127.0.0.1:%s\nCOM3=%s\n' "$porta" "$demo/com3" >> "$config"
    echo "Network label printer on LPT2 (tcp://127.0.0.1:$porta), the same printer on the serial COM3:"
    echo "  labels in $etiquetas/, its state with: echo sem-papel > $demo/impressora  (ok, sem-ribbon, cabeca-aberta, pausada, buffer-cheio, mudo)"
  fi
fi

"$build/host/desossa-host" "$@"
