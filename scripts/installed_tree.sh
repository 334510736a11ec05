# SPDX-License-Identifier: GPL-3.0-or-later
# Checks of an installed tree, sourced by check_install.sh (cmake --install
# into a temporary prefix) and check_package.sh (the Debian package unpacked
# into a temporary root).
#
# Needs: $work (a temporary folder), $src (the source tree), problem() (a
# function that reports a failed check), and the variables of the build's
# packaging/layout.sh (version, desktop_id, games_dir, programs, ...).

# man_warnings PAGE: what man says about a manual page (nothing when it is clean).
man_warnings() {
  LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$1" 2>&1 >/dev/null
}

# check_installed_files PREFIX
check_installed_files() {
  local prefix=$1 f s p
  local need=(
    "$games_dir/tavlora"
    share/tavlora/cardshuf.wav share/tavlora/cardplac.wav share/tavlora/cardflip.wav share/tavlora/chips.wav
    "share/applications/$desktop_id.desktop"
    "share/metainfo/$desktop_id.metainfo.xml"
    "share/icons/hicolor/scalable/apps/$desktop_id.svg"
    share/man/man6/tavlora.6.gz
    "share/doc/$package/copyright" "share/doc/$package/changelog.gz"
  )
  for s in $icon_sizes; do need+=("share/icons/hicolor/${s}x${s}/apps/$desktop_id.png"); done
  for p in $programs; do need+=("bin/$p" "share/man/man1/$p.1.gz"); done
  for f in "${need[@]}"; do [ -f "$prefix/$f" ] || problem "missing $f"; done
  for f in "$games_dir/tavlora" $(for p in $programs; do echo "bin/$p"; done); do
    [ -x "$prefix/$f" ] || problem "$f is not executable"
  done
  # The modules loaded on first use: not executable, and every library they
  # need is there; the game itself needs none of the libraries they bring.
  for m in $modules; do
    f="$prefix/$module_dir/$m"
    [ -f "$f" ] || { problem "missing module $module_dir/$m"; continue; }
    [ ! -x "$f" ] || problem "the module $module_dir/$m is executable"
    ! ldd "$f" 2>&1 | grep -q 'not found' || problem "the module $module_dir/$m lacks libraries: $(ldd "$f" | grep 'not found')"
  done
  ! readelf -d "$prefix/$games_dir/tavlora" 2>/dev/null | grep -qE 'NEEDED.*libQt6(Charts|Multimedia|TextToSpeech|PrintSupport)' \
    || problem "the game links a library that only its modules need"
  # The game is in the games folder, not in bin.
  [ ! -e "$prefix/bin/tavlora" ] || problem "the game is installed in bin as well as in $games_dir"
  # The help is compiled into the program; no copy of its pages is installed.
  local pages
  pages=$(cd "$prefix" && find . -iname '*.html' -o -type d -name help)
  [ -z "$pages" ] || problem "help files installed that the program never reads: $pages"

  # Every ready file in the source tree is installed.
  shopt -s nullglob nocaseglob
  for f in "$src"/data/strategies/*.tvr; do
    [ -f "$prefix/share/tavlora/strategies/$(basename "$f")" ] || problem "ready strategy not installed: $(basename "$f")"
  done
  for f in "$src"/data/counting/*.tvk; do
    [ -f "$prefix/share/tavlora/counting/$(basename "$f")" ] || problem "ready counting system not installed: $(basename "$f")"
  done
  for f in "$src"/data/spreads/*.tvb; do
    [ -f "$prefix/share/tavlora/spreads/$(basename "$f")" ] || problem "ready bet spread not installed: $(basename "$f")"
  done
  shopt -u nullglob nocaseglob

  # Each PNG icon has the size its folder names.
  for s in $icon_sizes; do
    local png="$prefix/share/icons/hicolor/${s}x${s}/apps/$desktop_id.png" dims
    [ -f "$png" ] || continue
    dims=$(file -b "$png" | sed -n 's/^PNG image data, \([0-9]*\) x \([0-9]*\),.*/\1 \2/p')
    [ "$dims" = "$s $s" ] || problem "$png is '$dims', not $s $s"
  done
}

# check_desktop_data PREFIX: the menu entry, the AppStream data, the manual
# pages and the changelog, each valid and telling the same release.
check_desktop_data() {
  local prefix=$1 p page
  local desktop="$prefix/share/applications/$desktop_id.desktop"
  local metainfo="$prefix/share/metainfo/$desktop_id.metainfo.xml"
  local date
  date=$(sed -n "s/^$version \([0-9-]*\)$/\1/p" "$src/RELEASES")
  [ -n "$date" ] || problem "RELEASES has no line for version $version"

  desktop-file-validate "$desktop" || problem "desktop entry does not validate"
  grep -qx 'Categories=Game;CardGame;' "$desktop" || problem "desktop entry categories"
  # Translated for the menus of a German desktop.
  local want
  for want in 'Name\[de\]=' 'GenericName\[de\]=' 'Comment\[de\]=' 'Keywords\[de\]='; do
    grep -q "^$want." "$desktop" || problem "desktop entry lacks ${want//\\/}"
  done

  appstreamcli validate --pedantic --no-net "$metainfo" || problem "AppStream data does not validate"
  for want in '<content_attribute id="money-gambling">moderate</content_attribute>' \
              "<release version=\"$version\" date=\"$date\"" \
              "<url type=\"homepage\">$homepage</url>" '<url type="bugtracker">' \
              '<developer_name>' '<control>pointing</control>' '<control>keyboard</control>' '<display_length' \
              "<binary>tavlora</binary>" '<name xml:lang="de">' '<summary xml:lang="de">' '<p xml:lang="de">' \
              '<caption xml:lang="de">'; do
    grep -qF "$want" "$metainfo" || problem "AppStream data lacks $want"
  done
  for p in $programs; do grep -qF "<binary>$p</binary>" "$metainfo" || problem "AppStream data does not provide $p"; done
  for f in $screenshot_files; do
    grep -qF "<image type=\"source\">$homepage/screenshots/$f</image>" "$metainfo" || problem "AppStream data lacks the screenshot $f"
  done

  for page in share/man/man6/tavlora.6.gz $(for p in $programs; do echo "share/man/man1/$p.1.gz"; done); do
    [ -f "$prefix/$page" ] || continue
    gzip -t "$prefix/$page" || problem "$page is not gzip"
    local said
    said=$(man_warnings "$prefix/$page" || true)
    [ -z "$said" ] || problem "man warns about $page: $said"
    local text
    text=$(zcat "$prefix/$page")
    grep -q "^\.TH [A-Z]* [16] \"$date\" \"Tavlora BlackJack $version\"" <<<"$text" || problem "$page is not dated $date for $version"
    grep -q '^\.SH SEE ALSO' <<<"$text" || problem "$page has no SEE ALSO"
  done
  zgrep -q 'XDG_DATA_HOME' "$prefix/share/man/man6/tavlora.6.gz" || problem "tavlora(6) does not name XDG_DATA_HOME"

  local changelog="$prefix/share/doc/$package/changelog.gz"
  if [ -f "$changelog" ]; then
    [ "$(zcat "$changelog" | head -1)" = "$package ($version) unstable; urgency=medium" ] \
      || problem "the changelog does not begin with $version: $(zcat "$changelog" | head -1)"
  fi
}

# run_bare PROGRAM ARGS...: the program without any window system, its
# standard output in $work/out, standard error in $work/err; returns its status.
run_bare() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$@" >"$work/out" 2>"$work/err"
}

# check_command_lines PREFIX: --help, --version and usage errors of every
# program, answered without a window system.
check_command_lines() {
  local prefix=$1 p status
  local game="$prefix/$games_dir/tavlora"
  for v in --version -V; do
    status=0; run_bare "$game" $v || status=$?
    [ $status -eq 0 ] || problem "tavlora $v ended with $status: $(cat "$work/err")"
    [ "$(head -1 "$work/out")" = "Tavlora BlackJack $version" ] || problem "tavlora $v printed '$(head -1 "$work/out")'"
    grep -q '^License GPLv3+' "$work/out" || problem "tavlora $v names no licence"
  done
  for h in --help -h; do
    status=0; run_bare "$game" $h || status=$?
    [ $status -eq 0 ] && grep -q '^Usage: tavlora' "$work/out" || problem "tavlora $h ($status): $(cat "$work/out" "$work/err")"
    grep -qF '"~/.local/share/Tavlora BlackJack"' "$work/out" || problem "tavlora $h does not quote the data folder"
  done
  for bad in --verison -v --versions stray-argument; do
    status=0; run_bare "$game" "$bad" || status=$?
    [ $status -eq 2 ] || problem "tavlora $bad ended with $status, not 2"
    [ ! -s "$work/out" ] || problem "tavlora $bad wrote to standard output: $(cat "$work/out")"
    grep -q '^Usage: tavlora' "$work/err" || problem "tavlora $bad printed no usage: $(cat "$work/err")"
  done
  for p in $programs; do
    local tool="$prefix/bin/$p"
    [ -x "$tool" ] || continue
    status=0; run_bare "$tool" --version || status=$?
    [ $status -eq 0 ] && [ "$(head -1 "$work/out")" = "$p (Tavlora BlackJack) $version" ] \
      || problem "$p --version ($status): $(head -1 "$work/out") $(cat "$work/err")"
    status=0; run_bare "$tool" --help || status=$?
    [ $status -eq 0 ] && grep -q "^Usage: $p" "$work/out" || problem "$p --help ($status)"
    status=0; run_bare "$tool" --verison || status=$?
    [ $status -eq 2 ] || problem "$p --verison ended with $status, not 2"
  done
}

# check_first_start PREFIX: a start of the installed game makes the user's
# data folder and writes nothing into the installed tree; a second copy ends
# at once while the first runs, after the first has been asked to show its
# window.
check_first_start() {
  local prefix=$1 tree=${2:-$1}
  local game="$prefix/$games_dir/tavlora"
  local home="$work/home" run="$work/run"
  rm -rf "$home" "$run"
  mkdir -p "$home" "$run"
  chmod 700 "$run"
  (cd "$tree" && find . -printf '%p %s %T@\n' | sort) >"$work/before"
  local userdir="$home/.local/share/Tavlora BlackJack"
  HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache" \
    XDG_RUNTIME_DIR="$run" QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES='tavlora.instance.info=true' \
    "$game" >"$work/run.log" 2>&1 &
  local pid=$!
  # The folder is made before the first window; wait for it (or for the program to end).
  for _ in $(seq 1 600); do
    [ -d "$userdir" ] && break
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
  done
  # The main window is up once the single-instance lock is held and the table drawn;
  # a second copy must end at once while the first runs.
  # The first copy listens once its lock is held: wait for its socket.
  for _ in $(seq 1 600); do
    [ -S "$run/TavloraBlackJack.socket" ] && break
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
  done
  [ -S "$run/TavloraBlackJack.socket" ] || problem "the running game has no socket for a second start"
  local perms
  perms=$(stat -c %a "$run/TavloraBlackJack.socket" 2>/dev/null || true)
  case $perms in ?00) ;; *) problem "the game's socket is open to others: $perms" ;; esac
  local started=$SECONDS
  HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_RUNTIME_DIR="$run" QT_QPA_PLATFORM=offscreen \
    timeout 60 "$game" >"$work/second.log" 2>&1 || problem "a second copy did not end at once"
  [ $((SECONDS - started)) -le 5 ] || problem "a second copy took $((SECONDS - started)) s to end"
  [ ! -s "$work/second.log" ] || problem "a second copy said something: $(cat "$work/second.log")"
  # The first copy was asked to show its window, once.
  for _ in $(seq 1 50); do
    grep -q 'asked to show the window' "$work/run.log" && break
    sleep 0.1
  done
  [ "$(grep -c 'asked to show the window' "$work/run.log")" = 1 ] \
    || problem "the running game was not asked to show its window by the second start"
  if kill -0 $pid 2>/dev/null; then
    kill $pid; wait $pid 2>/dev/null || true
  else
    wait $pid || true
    problem "the installed program ended by itself:"; cat "$work/run.log"
  fi
  [ -d "$userdir" ] || problem "the user's data folder was not made: \"$userdir\""
  (cd "$tree" && find . -printf '%p %s %T@\n' | sort) >"$work/after"
  diff "$work/before" "$work/after" || problem "the program wrote into its installed tree"
  local stray
  stray=$(find "$work" \( -iname 'TVL.DAT' -o -iname '*.GAM' \) -not -path "$userdir/*")
  [ -z "$stray" ] || problem "player files outside the user's data folder: $stray"
}
