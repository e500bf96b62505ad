#!/bin/sh
# Runs a Wayland session test as the unprivileged user of the test sessions:
# sway refuses to run as root and XWayland takes only its own user's clients.
# As root (CI on a fresh machine) the user is made when missing; as anyone
# else the test simply runs as that user.
#   run_as_session_user.sh SHOTS_DIR PROGRAM [ARGUMENTS...]
set -eu
shots=$1
shift
if [ "$(id -u)" -ne 0 ]; then
    LUSAFLEX_E2E_SHOTS_DIR=$shots exec "$@"
fi
user=lusaflex-session
# Two tests may start at once: one of them makes the user.
exec 9>/tmp/lusaflex-session-user.lock
flock 9
if ! id "$user" >/dev/null 2>&1; then
    useradd --system --user-group --create-home --home-dir "/var/tmp/$user" \
        --shell /usr/sbin/nologin "$user"
fi
flock -u 9
mkdir -p "$shots"
chown "$user" "$shots"
# The build tree may lie under a folder only root may enter (a clone in
# /root): that user gets the right to pass through each folder above it.
as_user="setpriv --reuid=$user --regid=$user --init-groups"
dir=$(dirname "$(readlink -f "$1")")
while [ "$dir" != / ]; do
    $as_user test -x "$dir" || setfacl -m "u:$user:x" "$dir"
    dir=$(dirname "$dir")
done
exec $as_user env HOME="/var/tmp/$user" USER="$user" LOGNAME="$user" LUSAFLEX_E2E_SHOTS_DIR="$shots" "$@"
