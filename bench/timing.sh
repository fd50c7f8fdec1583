# Shared by the benchmark scripts: sourced, not run.

# Best of three wall times of a command, in seconds; its output is dropped.
best() {
  local best=""
  for _ in 1 2 3; do
    local start end t
    start=$(date +%s.%N)
    "$@" >/dev/null
    end=$(date +%s.%N)
    t=$(echo "$end - $start" | bc -l)
    if [ -z "$best" ] || (( $(echo "$t < $best" | bc -l) )); then best=$t; fi
  done
  echo "$best"
}

# Whole results per second: rate COUNT SECONDS.
rate() { echo "scale=0; $1 / $2" | bc -l; }
