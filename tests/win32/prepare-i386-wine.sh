#!/usr/bin/env bash
# Prepares a runner for 32-bit Windows programs in a folder of its own: the
# kernel here runs no 32-bit executables, so Wine's 32-bit loader (Debian's
# wine32:i386, downloaded and extracted, never installed) runs under
# qemu-i386, started through Wine's preloader. Nothing i386 goes into the
# system: the system's wine/wine64 keep running 64-bit programs as before.
# qemu-i386 is the one of the release's backports (qemu 10), taken from its
# package the same way: under the release's own qemu 7.2 a Wine thread that
# the server signals while another thread of its process waits (an open-file
# dialog's first look at a drive, on a busy or small machine) is lost, and
# the program hangs.
#
#   tests/win32/prepare-i386-wine.sh FOLDER
#
# FOLDER gets root/ (the extracted packages), qemu-i386, prefix/ (a 64-bit
# prefix with its 32-bit half), and wine, a command that runs 64- and 32-bit
# programs in that prefix. A second run finds it ready and does nothing.
set -euo pipefail

dir=${1:?usage: prepare-i386-wine.sh FOLDER}
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
root=$dir/root
prefix=$dir/prefix
log() { printf 'prepare-i386-wine: %s\n' "$*" >&2; }

[ -f "$dir/ready" ] && [ -x "$dir/wine" ] && [ -x "$dir/qemu-i386" ] && exit 0

source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
need_command /usr/lib/wine/wine64 wine64 wine
need_file /usr/i686-w64-mingw32/lib/zlib1.dll libz-mingw-w64
install_missing

# Whatever a broken earlier run left goes first.
rm -rf "$root" "$prefix" "$dir/apt" "$dir/debs" "$dir/wine" "$dir/qemu-i386" "$dir/ready"
mkdir -p "$dir/apt/lists/partial" "$dir/apt/cache/archives/partial" "$dir/debs" "$root"

# The system's sources with package lists and a cache of their own, which
# also list i386, and the release's backports from the system's own mirror;
# dpkg's own architectures stay as they are.
. /etc/os-release
release=${VERSION_CODENAME:?no release name in /etc/os-release}
mirror=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE)' |
  awk -v release="$release" '$2 == release { print $1; exit }')
[ -n "$mirror" ] || { log "no source of $release among the system's"; exit 1; }
{
  cat /etc/apt/sources.list 2>/dev/null || true
  echo "deb [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror $release-backports main"
} >"$dir/apt/sources.list"
apt_options=(-q -o "Dir::State::Lists=$dir/apt/lists" -o "Dir::Cache=$dir/apt/cache"
  -o "Dir::Etc::SourceList=$dir/apt/sources.list"
  -o "APT::Architectures::=amd64" -o "APT::Architectures::=i386"
  -o "APT::Sandbox::User=$(id -un)")
log "package lists"
apt-get "${apt_options[@]}" update >"$dir/apt.log" 2>&1 || { cat "$dir/apt.log" >&2; exit 1; }
packages=(wine32:i386 wine32-preloader:i386 libxrender1:i386 libxrandr2:i386 libxi6:i386
  libxcursor1:i386 libxfixes3:i386 libxinerama1:i386 libxcomposite1:i386 libxxf86vm1:i386)
# What installing them would bring, as if nothing i386 were there: all of it.
mapfile -t debs < <(apt-get "${apt_options[@]}" install -s --no-install-recommends "${packages[@]}" |
  awk '/^Inst/ { print $2 }' | grep ':i386$')
[ ${#debs[@]} -gt 0 ] || { log "apt names no i386 package to download"; exit 1; }
log "downloading ${#debs[@]} packages"
(cd "$dir/debs" && apt-get "${apt_options[@]}" download "${debs[@]}" "qemu-user/$release-backports" \
  >>"$dir/apt.log" 2>&1) ||
  { tail -20 "$dir/apt.log" >&2; exit 1; }
# Of qemu's package only qemu-i386, a static program.
dpkg-deb -x "$dir"/debs/qemu-user_*.deb "$dir/debs/qemu"
mv "$dir/debs/qemu/usr/bin/qemu-i386" "$dir/qemu-i386"
rm -rf "$dir/debs/qemu" "$dir"/debs/qemu-user_*.deb
for deb in "$dir"/debs/*.deb; do dpkg-deb -x "$deb" "$root"; done
rm -rf "$dir/debs" "$dir/apt"

# The emulated ld.so reads the root's own cache, not the host's (whose /lib32
# would come first).
mkdir -p "$root/etc"
echo 'include /etc/ld.so.conf.d/*.conf' >"$root/etc/ld.so.conf"
ldconfig -r "$root"

# user32 needs zlib1.dll, marked as one of Wine's builtin DLLs as Wine's own
# post-install step does.
zlib=/usr/i686-w64-mingw32/lib/zlib1.dll
{ head -c 64 "$zlib"; printf 'Wine builtin DLL'; head -c 16 /dev/zero; tail -c +97 "$zlib"; } \
  >"$root/usr/lib/i386-linux-gnu/wine/i386-windows/zlib1.dll"

# The 64-bit loader beside the 32-bit one (a copy: Wine finds its other half
# next to the file it was started from), with the system's 64-bit Wine.
wine_dir=$root/usr/lib/wine
cp /usr/lib/wine/wine64 "$wine_dir/wine64"
mkdir -p "$root/usr/lib/x86_64-linux-gnu"
ln -sfn /usr/lib/x86_64-linux-gnu/wine "$root/usr/lib/x86_64-linux-gnu/wine"
# Every 32-bit process is started through the preloader: through qemu.
rm -f "$wine_dir/wine-preloader"
printf '#!/bin/sh\nexec "%s" -L "%s" "%s/wine-preloader.static" "$@"\n' \
  "$dir/qemu-i386" "$root" "$wine_dir" >"$wine_dir/wine-preloader"
chmod +x "$wine_dir/wine-preloader"

# The prefix is made without a display: with one, 32-bit rundll32 can stop
# at a debugger dialog.
log "prefix"
(
  export WINEPREFIX=$prefix WINEDEBUG=-all WINEARCH=win64
  unset DISPLAY
  "$wine_dir/wine64" wineboot -i >"$dir/wineboot.log" 2>&1 </dev/null
  # Like the Wine suite's prefix, it has no default browser: a test that
  # needs one registers a stand-in.
  for scheme in http https; do
    "$wine_dir/wine64" reg delete "HKCR\\$scheme\\shell" /f >>"$dir/wineboot.log" 2>&1 </dev/null || true
  done
  /usr/lib/wine/wineserver64 -w
)
[ -f "$prefix/drive_c/windows/syswow64/kernel32.dll" ] ||
  { log "the prefix has no 32-bit half"; tail -20 "$dir/wineboot.log" >&2; exit 1; }

cat >"$dir/wine" <<EOF
#!/bin/sh
# Runs a 64- or 32-bit Windows program in this folder's prefix.
: "\${WINEDEBUG:=-all}"
export WINEDEBUG WINEPREFIX="$prefix"
exec "$wine_dir/wine64" "\$@"
EOF
chmod +x "$dir/wine"
touch "$dir/ready"
log "ready in $dir"
