#!/usr/bin/env bash
# scripts/install-deps against a stand-in dpkg-query: with every package installed it
# must run no apt command and print nothing; with one missing it installs just that one.
set -euo pipefail
script=$1
fake=$(mktemp -d)
trap 'rm -rf "$fake"' EXIT

# dpkg-query answering "installed" for every package except those in $MISSING.
cat > "$fake/dpkg-query" <<'SH'
#!/usr/bin/env bash
for a in "$@"; do
  case $a in -W|-f=*) continue ;; esac
  case " $MISSING " in *" $a "*) ;; *) echo "$a install ok installed" ;; esac
done
SH
for cmd in apt-get sudo; do
  printf '#!/usr/bin/env bash\necho "%s $*" >> "%s/calls"\n' "$cmd" "$fake" > "$fake/$cmd"
done
printf '#!/usr/bin/env bash\necho 0\n' > "$fake/id"
chmod +x "$fake"/*

fail() { echo "FAIL: $*" >&2; exit 1; }

out=$(PATH="$fake:$PATH" MISSING="" bash "$script" 2>&1)
[ -z "$out" ] || fail "printed with everything installed: $out"
[ ! -e "$fake/calls" ] || fail "ran apt with everything installed: $(cat "$fake/calls")"

out=$(PATH="$fake:$PATH" MISSING="qt6-svg-dev" bash "$script" 2>&1)
grep -q "Installing: qt6-svg-dev" <<<"$out" || fail "did not name the missing package: $out"
grep -q "apt-get install -y -q --no-install-recommends qt6-svg-dev$" "$fake/calls" || fail "wrong install: $(cat "$fake/calls")"
echo "ok"
