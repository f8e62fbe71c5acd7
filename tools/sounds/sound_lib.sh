# Helpers shared by the make_*.sh pieces (sourced).
# synth NAME SECONDS SOX-SYNTH-ARGS... [-- EFFECTS...]
synth() {
  local name=$1 len=$2; shift 2
  local args=() effects=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do args+=("$1"); shift; done
  [ "${1:-}" = "--" ] && shift && effects=("$@")
  sox -V1 -R -n -r "$RATE" -c 1 -b 16 "$OUT/$name.wav" synth "$len" "${args[@]}" "${effects[@]}" norm -3
}
# say NAME "TEXT" [espeak-ng options] -- [sox effects]
say() {
  local name=$1 text=$2; shift 2
  local opts=() effects=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do opts+=("$1"); shift; done
  [ "${1:-}" = "--" ] && shift && effects=("$@")
  local tmp; tmp=$(mktemp --suffix=.wav)
  espeak-ng "${opts[@]}" -w "$tmp" "$text"
  sox -V1 -R "$tmp" -r "$RATE" -c 1 -b 16 "$OUT/$name.wav" "${effects[@]}" norm -3
  rm -f "$tmp"
}
# join NAME PARTS... : concatenates clips already made
join() {
  local name=$1; shift
  local files=()
  for p in "$@"; do files+=("$OUT/$p.wav"); done
  sox -q "${files[@]}" "$OUT/$name.wav"
}
